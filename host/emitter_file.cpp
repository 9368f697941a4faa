#include "host/emitter_file.h"

#include "engine/clock.h"
#include "host/parse_number.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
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

/// The values that particles draw from `value ± variance`.
struct Range {
    float low;
    float high;
};

Range rangeOf(float value, float variance)
{
    return {value - std::abs(variance), value + std::abs(variance)};
}

Range exactly(float value)
{
    return {value, value};
}

/// As the emitter reads it: a negative end size is the start size.
Range endSizeOf(const S& s)
{
    return s.endSize < 0 ? rangeOf(s.startSize, s.startSizeVariance) : rangeOf(s.endSize, s.endSizeVariance);
}

const struct {
    std::string_view key;
    Range (*range)(const S&);
    float largest;
} kBounds[] = {
    {"totalParticles", [](const S& s) { return exactly(static_cast<float>(s.totalParticles)); },
     static_cast<float>(kEmitterCaps.particles)},
    {"emissionRate", [](const S& s) { return exactly(s.emissionRate); }, kEmitterCaps.perSecond},
    {"life", [](const S& s) { return rangeOf(s.life, s.lifeVariance); }, kEmitterCaps.life},
    {"startSize", [](const S& s) { return rangeOf(s.startSize, s.startSizeVariance); }, kEmitterCaps.size},
    {"endSize", endSizeOf, kEmitterCaps.size},
};

} // namespace

void checkEmitterCaps(const EmitterSettings& settings)
{
    for (const auto& [key, range, largest] : kBounds) {
        const auto [low, high] = range(settings);
        if (low < 0)
            throw std::runtime_error(fmt::format("\"{}\" falls to {}, below 0", key, low));
        if (high > largest)
            throw std::runtime_error(
                fmt::format("\"{}\" reaches {}, more than any effect needs: {} at most", key, high, largest));
    }
    if (const float coverage = coverageOf(settings); coverage > kEmitterCaps.coverage)
        throw std::runtime_error(
            fmt::format("its particles can cover {} square points at once, more than any effect needs: {} at most",
                        coverage, kEmitterCaps.coverage));
}

namespace {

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

float coverageOf(const EmitterSettings& settings)
{
    // What the emitter holds to: a particle lives whole steps, at least one, and goes evenly from its start size to
    // its end size over its life; and in any run of steps no more are born than `emissionRate` allows, but for one that
    // was owed before. So, of those alive, the k-th youngest is at least k / emissionRate less a step old, and the k-th
    // oldest at most the longest life less k / emissionRate, give or take a step. A shrinking particle has gone at
    // least its least age over the longest life towards its end size; a growing one at most its greatest age over the
    // shortest life.
    const Range life = rangeOf(settings.life, settings.lifeVariance);
    const float shortest = std::max(kStepSeconds, life.low);
    const float longest = std::max(kStepSeconds, life.high);
    const float start = std::max(0.0f, rangeOf(settings.startSize, settings.startSizeVariance).high);
    const float end = std::max(0.0f, endSizeOf(settings).high);
    const float rate = settings.emissionRate;
    float covered = 0;
    for (int k = 0; k < settings.totalParticles && rate > 0; ++k) {
        const float since = static_cast<float>(k) / rate;
        if (since >= longest + 2 * kStepSeconds)
            break;
        const float way =
            end > start ? (longest + kStepSeconds - since) / shortest : std::max(0.0f, since - kStepSeconds) / longest;
        const float size = start + (end - start) * std::clamp(way, 0.0f, 1.0f);
        covered += size * size;
    }
    return covered;
}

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
    checkEmitterCaps(settings);
    return settings;
}

} // namespace ombrevale
