/*
 * Turns the lines of a script into input, scenes, steps and pictures for a running game.
 * playScript() reads a line, playLine() looks up its first word in kCommands, and the function
 * found there takes its arguments from the same Words. The commands advance the game through
 * stage.step(), while shot and look take no step and so report the state as the lines before them
 * left it. Errors are thrown as std::runtime_error and get their line number in playScript().
 */
#include "script.h"

#include "engine/clock.h"
#include "engine/inspect.h"
#include "host/parse_number.h"
#include "shell/globals.h"
#include "shell/router.h"

#include <fmt/format.h>

#include <iomanip>
#include <map>
#include <sstream>
#include <utility>

namespace ombrevale {
namespace {

constexpr float kFarthestPoint = 100'000;
constexpr float kLongestWait = 24 * 60 * 60;
constexpr int kHighestIndex = 99;

/// The words of one line, taken from the left.
class Words {
public:
    // A # cuts the line even inside a word, so "shot a#1.png" writes to "a".
    explicit Words(const std::string& line) : rest_(line.substr(0, line.find('#'))) {}

    [[nodiscard]] bool atEnd() { return (rest_ >> std::ws).eof(); }

    [[nodiscard]] std::string word(std::string_view what)
    {
        std::string word;
        if (!(rest_ >> word))
            throw std::runtime_error(fmt::format("{} is missing", what));
        return word;
    }

    template <class Number>
    [[nodiscard]] Number number(std::string_view what, Number least, Number most)
    {
        const std::string text = word(what);
        if (const std::optional<Number> number = parseNumber(text, least, most))
            return *number;
        throw std::runtime_error(fmt::format("{} must be a number from {} to {}, not \"{}\"", what, least, most, text));
    }

    // Commands call this before their first step, so that a line with a surplus word does not
    // advance the game.
    void finish()
    {
        if (!atEnd())
            throw std::runtime_error(fmt::format("\"{}\" is one word too many", word("a word")));
    }

private:
    std::istringstream rest_;
};

/// A task that repairs one of several room objects.
struct Instances {
    int* chosen;
    int first;
    int last;
    int unlessGiven;
};

// Indices 19 and 20 share one variable and differ in the default: "open 20" sets it to 2, "open 20
// 1" to 1.
const std::map<int, Instances> kInstances = {
    {11, {&whichChairRepair, 0, 1, 0}},
    {14, {&whichJummarRepair, 0, 3, 0}},
    {19, {&whichWallCrackRepair, 1, 2, 1}},
    {20, {&whichWallCrackRepair, 1, 2, 2}},
};

void wait(Words& words, const Stage& stage)
{
    const float seconds = words.number("SECONDS", 0.0f, kLongestWait);
    words.finish();
    for (int steps = stepsIn(seconds); steps > 0 && !stage.engine.hasEnded(); --steps)
        stage.step();
}

template <void (Input::*report)(Vec2)>
void inputAt(Words& words, const Stage& stage)
{
    // Braces evaluate from left to right, so X is read before Y; as arguments of a plain function
    // call their order would be open.
    const Vec2 point{words.number("X", -kFarthestPoint, kFarthestPoint),
                     words.number("Y", -kFarthestPoint, kFarthestPoint)};
    words.finish();
    (stage.engine.input().*report)(stage.engine.runningScene()->root().toScene(point));
    stage.step();
}

template <void (Input::*report)()>
void input(Words& words, const Stage& stage)
{
    words.finish();
    (stage.engine.input().*report)();
    stage.step();
}

void open(Words& words, const Stage& stage)
{
    const int index = words.number("INDEX", -kHighestIndex, kHighestIndex);
    if (const auto several = kInstances.find(index); several != kInstances.end()) {
        // Without INSTANCE the default is stored anew, so a choice made by an earlier line does
        // not linger.
        const auto [chosen, first, last, unlessGiven] = several->second;
        *chosen = words.atEnd() ? unlessGiven : words.number("INSTANCE", first, last);
    }
    words.finish();
    stage.engine.pushScene(LoadingScreen::createScene(index, false));
    stage.step();
}

void shot(Words& words, const Stage& stage)
{
    const std::string file = words.word("FILE");
    words.finish();
    if (!stage.saveScreen(file))
        throw std::runtime_error(fmt::format("cannot write {}", file));
}

void look(Words& words, const Stage& stage)
{
    words.finish();
    const Sight sight = inspect(stage.engine);
    stage.output << R"({"scene": )" << std::quoted(sight.scene) << R"(, "sprites": [)";
    for (std::string_view separator; const SeenSprite& sprite : sight.sprites) {
        const Rect& box = sprite.box;
        // The separator is empty for the first sprite and a comma from then on. In the format
        // string, }} stands for the one brace that closes the object.
        stage.output << std::exchange(separator, ", ") << R"({"picture": )" << std::quoted(sprite.picture)
                     << fmt::format(R"(, "box": [{:.2f}, {:.2f}, {:.2f}, {:.2f}], "opacity": {}}})", box.x, box.y,
                                    box.width, box.height, sprite.opacity);
    }
    // std::endl flushes, so a program that reads the output gets the line at once.
    stage.output << "]}" << std::endl;
}

const std::map<std::string_view, void (*)(Words&, const Stage&)> kCommands = {
    {"wait", wait},
    {"down", inputAt<&Input::touchDown>},
    {"move", inputAt<&Input::touchMove>},
    {"up", input<&Input::touchUp>},
    {"cancel", input<&Input::touchCancel>},
    {"back", input<&Input::backKey>},
    {"open", open},
    {"shot", shot},
    {"look", look},
};

void playLine(Words words, const Stage& stage)
{
    if (words.atEnd())
        return;
    const std::string name = words.word("the command");
    const auto command = kCommands.find(name);
    if (command == kCommands.end())
        throw std::runtime_error(fmt::format("\"{}\" is not a command", name));
    command->second(words, stage);
}

} // namespace

void playScript(std::istream& script, const Stage& stage)
{
    std::string line;
    // hasEnded() is asked first, so that no further line is awaited from stdin once the game is
    // over. Blank and comment lines count too, which keeps the number true to the file.
    for (int number = 1; !stage.engine.hasEnded() && std::getline(script, line); ++number) {
        try {
            playLine(Words(line), stage);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    // Reaching the end of the script sets only eof and fail; bad means that reading itself broke
    // off.
    if (script.bad())
        throw std::runtime_error("the script cannot be read");
}

} // namespace ombrevale
