#include "host/emitter_file.h"

#include "host/parse_number.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <map>
#include <stdexcept>
#include <variant>

namespace ombrevale {
namespace {

using S = EmitterSettings;
using Field = std::variant<std::string S::*, bool S::*, int S::*, float S::*, Vec2 S::*, Rgba S::*>;

const std::map<std::string_view, Field> kFields = {
    {"texture", &S::texture},
    {"additive", &S::additive},
    {"totalParticles", &S::totalParticles},
    {"emissionRate", &S::emissionRate},
    {"duration", &S::duration},
    {"life", &S::life},
    {"lifeVariance", &S::lifeVariance},
    {"positionVariance", &S::positionVariance},
    {"angle", &S::angle},
    {"angleVariance", &S::angleVariance},
    {"speed", &S::speed},
    {"speedVariance", &S::speedVariance},
    {"gravity", &S::gravity},
    {"radialAcceleration", &S::radialAcceleration},
    {"radialAccelerationVariance", &S::radialAccelerationVariance},
    {"startSize", &S::startSize},
    {"startSizeVariance", &S::startSizeVariance},
    {"endSize", &S::endSize},
    {"endSizeVariance", &S::endSizeVariance},
    {"startSpin", &S::startSpin},
    {"startSpinVariance", &S::startSpinVariance},
    {"endSpin", &S::endSpin},
    {"endSpinVariance", &S::endSpinVariance},
    {"startColor", &S::startColor},
    {"startColorVariance", &S::startColorVariance},
    {"endColor", &S::endColor},
    {"endColorVariance", &S::endColorVariance},
};

/// No setting has any use for more, and a count of particles beyond it would only eat the memory.
constexpr float kLargestNumber = 100'000;

/// What a phone-sized effect could need, far beyond ours (at most 64 particles, 200 a second, each living 6 s and 170
/// points across). An emitter beyond these would take seconds for each frame.
const struct {
    std::string_view key;
    float (*value)(const S&);
    float largest;
} kBounds[] = {
    {"totalParticles", [](const S& s) { return static_cast<float>(s.totalParticles); }, 2'000},
    {"emissionRate", [](const S& s) { return s.emissionRate; }, 10'000},
    {"life", [](const S& s) { return s.life + s.lifeVariance; }, 60},
    {"startSize", [](const S& s) { return s.startSize + s.startSizeVariance; }, 1'024},
    {"endSize", [](const S& s) { return s.endSize + s.endSizeVariance; }, 1'024},
};

bool is(pugi::xml_node element, std::string_view name)
{
    return element.name() == name;
}

// Each `read` tells whether the element held a sound value.

bool read(pugi::xml_node element, std::string& text)
{
    text = element.child_value();
    return is(element, "string");
}

bool read(pugi::xml_node element, bool& flag)
{
    flag = is(element, "true");
    return flag || is(element, "false");
}

bool read(pugi::xml_node element, float& number)
{
    const std::optional<float> parsed = parseNumber(element.child_value(), -kLargestNumber, kLargestNumber);
    number = parsed.value_or(0);
    return parsed && (is(element, "real") || is(element, "integer"));
}

bool read(pugi::xml_node element, int& count)
{
    float number = 0;
    if (!read(element, number) || number < 0)
        return false;
    count = static_cast<int>(number);
    return true;
}

bool readArray(pugi::xml_node array, std::initializer_list<float*> numbers)
{
    pugi::xml_node element = array.first_child();
    for (float* number : numbers) {
        if (!read(element, *number))
            return false;
        element = element.next_sibling();
    }
    return is(array, "array") && !element;
}

bool read(pugi::xml_node element, Vec2& point)
{
    return readArray(element, {&point.x, &point.y});
}

bool read(pugi::xml_node element, Rgba& color)
{
    return readArray(element, {&color.red, &color.green, &color.blue, &color.alpha});
}

} // namespace

EmitterSettings readEmitterFile(const std::filesystem::path& file)
{
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str(), pugi::parse_default | pugi::parse_trim_pcdata); !parsed)
        throw std::runtime_error(parsed.description());
    const pugi::xml_node dictionary = document.child("plist").child("dict");
    if (!dictionary)
        throw std::runtime_error("it is not a property list");

    EmitterSettings settings;
    for (pugi::xml_node key = dictionary.first_child(); key; key = key.next_sibling().next_sibling()) {
        const auto field = kFields.find(key.child_value());
        if (!is(key, "key") || field == kFields.end())
            throw std::runtime_error(fmt::format("\"{}\" is not a known key", key.child_value()));
        if (!std::visit([&](auto member) { return read(key.next_sibling(), settings.*member); }, field->second))
            throw std::runtime_error(fmt::format("\"{}\" has a bad value", field->first));
    }
    for (const auto& [key, value, largest] : kBounds)
        if (value(settings) > largest)
            throw std::runtime_error(fmt::format("\"{}\" is more than any effect needs: {} at most", key, largest));
    return settings;
}

} // namespace ombrevale
