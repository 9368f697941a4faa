/*
 * Turns a file of recipes into jobs that each make one MP3 with command-line audio tools. A [name]
 * line opens a recipe and the lines below it are its commands; planning checks them, finds the
 * input files they name and gathers the ingredients. A running job copies its inputs into a
 * scratch folder and runs the commands there in order. They hand sound on through files, and
 * out.wav must be there at the end for the encoder. The command `master` is no program: it is
 * carried out here, measuring out.wav, scaling it and writing it back.
 */
#include "sounds.h"

#include "files.h"
#include "loudness.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace bake {
namespace {

using Command = std::vector<std::string>;

constexpr std::string_view kTools[] = {"sox", "flite", "abc2midi", "fluidsynth", "master"};

/// Room that the encoder may overshoot by, under the -1 dBFS that no baked sound may pass.
constexpr double kHighestPeak = -1.5;
/// How far into a loop its start may move to find a zero crossing, in seconds.
constexpr double kSeamSearch = 0.05;

// Only at a variable bit rate (a negative -C) does sox write the header that tells a decoder which samples are padding.
const Command kEncode = {"sox", "out.wav", "-C", "-2.2", "out.mp3"};

struct Recipe {
    std::string name;
    std::vector<Command> commands;
};

// The last recipe and its last command are all the state there is: an unindented line starts a
// command, and an indented one adds words to the command before it. Blank lines and # lines change
// nothing, so they may stand in the middle of a long command.
void addLine(std::vector<Recipe>& recipes, const std::string& line)
{
    if (line.starts_with('[') && line.ends_with(']')) {
        recipes.push_back({line.substr(1, line.size() - 2)});
        return;
    }
    std::istringstream words(line);
    if ((words >> std::ws).eof() || words.peek() == '#')
        return;
    if (recipes.empty())
        throw std::runtime_error("a command must follow a [name]");

    std::vector<Command>& commands = recipes.back().commands;
    // An indented line straight after the [name] has nothing to continue, so it starts a command
    // as well.
    if (!line.starts_with(' ') || commands.empty())
        commands.emplace_back();
    Command& command = commands.back();
    // Words in double quotes stay together, so "a b" is one argument, without its quotes.
    for (std::string word; words >> std::quoted(word);)
        command.push_back(word);
    if (command.empty() || std::ranges::find(kTools, command.front()) == std::end(kTools))
        throw std::runtime_error(fmt::format("a command must begin with one of {}", fmt::join(kTools, ", ")));
}

std::vector<Recipe> readRecipes(const fs::path& file)
{
    std::vector<Recipe> recipes;
    std::istringstream lines(readFile(file));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            addLine(recipes, line);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }
    return recipes;
}

// Runs one program in the folder and waits for it to end. The words reach it as they are, with no
// shell to split or expand them. The command is taken by value because it may gain an option and
// because the call wants writable strings. Throws if the program cannot be started or ends with
// anything but exit code 0.
void execute(Command command, const fs::path& folder)
{
    if (command.front() == "sox")
        command.insert(command.begin() + 1, "-R"); // the same noise and dither in every build
    // These pointers lead into the words of `command`, so it must not change between here and the
    // start of the program.
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only the child changes its folder. The working folder is shared by the whole process, in
    // which other jobs may be running.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    // The error is returned, not left in errno.
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());

    int status = 0;
    // Waits for this one child, so that the children of other threads are left to them. Death by a
    // signal also gives a status other than 0.
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("this command failed: {}", fmt::join(command, " ")));
}

/// A sound in floating point, as sox writes it.
struct Wave {
    int channels = 0;
    int rate = 0;
    std::vector<float> samples; ///< Interleaved.
};

// The machines that bake are little-endian, as WAV files are.
template <class Number>
Number numberAt(const std::string& bytes, std::size_t at)
{
    Number number{};
    if (at + sizeof number > bytes.size())
        throw std::runtime_error("a sound that sox wrote is cut short");
    // Copied byte by byte, because a number in the string need not lie at an aligned address.
    std::memcpy(&number, bytes.data() + at, sizeof number);
    return number;
}

// Walks the chunks that follow the 12-byte header, each made of a four-letter name, a four-byte
// size and a body. Chunks other than the format and the data are stepped over by their size, so
// extra ones do no harm.
Wave readWave(const fs::path& file)
{
    const std::string bytes = readFile(file);
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error("sox wrote a sound that is not a WAV file");
    Wave wave;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id(bytes.data() + at, 4);
        const std::size_t body = at + 8;
        std::size_t size = numberAt<std::uint32_t>(bytes, at + 4);
        if (id == "fmt ") {
            wave.channels = numberAt<std::uint16_t>(bytes, body + 2);
            wave.rate = static_cast<int>(numberAt<std::uint32_t>(bytes, body + 4));
            if (numberAt<std::uint16_t>(bytes, body + 14) != 32)
                throw std::runtime_error("sox wrote a sound in another format than was asked for");
        } else if (id == "data") {
            // The stated size may reach past the end of the file, so it is cut to what is there.
            // The loop's condition keeps `body` within the bytes, so the subtraction cannot wrap.
            size = std::min(size, bytes.size() - body);
            wave.samples.resize(size / sizeof(float));
            std::memcpy(wave.samples.data(), bytes.data() + body, wave.samples.size() * sizeof(float));
        }
        // Chunks begin at even offsets: a body of 5 bytes takes up 6.
        at = body + size + size % 2;
    }
    if (wave.channels == 0 || wave.rate == 0)
        throw std::runtime_error("sox wrote a sound without its format");
    return wave;
}

// The type decides how many bytes are written, so callers name or cast it; a plain 0 would add
// four bytes where the format wants two.
template <class Number>
void append(std::string& bytes, Number number)
{
    bytes.append(reinterpret_cast<const char*>(&number), sizeof number);
}

void writeWave(const fs::path& file, const Wave& wave)
{
    constexpr std::uint16_t kFloatingPoint = 3, kBits = 32;
    const auto frameBytes = static_cast<std::uint16_t>(wave.channels * sizeof(float));
    const auto dataBytes = static_cast<std::uint32_t>(wave.samples.size() * sizeof(float));
    // A format other than whole numbers has an empty extension to its format, and tells its length in frames.
    std::string bytes = "RIFF";
    // What follows this field: 4 bytes for WAVE, 26 for the format chunk, 12 for the fact chunk, 8
    // for the head of the data chunk, and the data.
    append<std::uint32_t>(bytes, 50 + dataBytes);
    bytes += "WAVEfmt ";
    append<std::uint32_t>(bytes, 18);
    append(bytes, kFloatingPoint);
    append(bytes, static_cast<std::uint16_t>(wave.channels));
    append(bytes, static_cast<std::uint32_t>(wave.rate));
    append(bytes, static_cast<std::uint32_t>(wave.rate * frameBytes));
    append(bytes, frameBytes);
    append(bytes, kBits);
    append<std::uint16_t>(bytes, 0);
    bytes += "fact";
    append<std::uint32_t>(bytes, 4);
    append(bytes, static_cast<std::uint32_t>(wave.samples.size() / wave.channels));
    bytes += "data";
    append(bytes, dataBytes);
    bytes.append(reinterpret_cast<const char*>(wave.samples.data()), dataBytes);
    writeFile(file, bytes);
}

/// What `master` does with a sound.
struct Mastering {
    double loudness = 0; ///< LUFS.
    bool loop = false;
};

// From `master -16 loop` come a loudness of -16 and a loop. A loudness missing, zero or above is
// refused, and so is any other third word, so that a misspelt `loop` does not pass unnoticed.
Mastering readMastering(const Command& command)
{
    Mastering mastering;
    const std::string& loudness = command.size() > 1 ? command[1] : std::string();
    const char* end = loudness.data() + loudness.size();
    // The number must use up the whole word, so -16dB is refused.
    const bool isNumber = !loudness.empty() && std::from_chars(loudness.data(), end, mastering.loudness).ptr == end;
    mastering.loop = command.size() == 3 && command[2] == "loop";
    if (!isNumber || mastering.loudness >= 0 || command.size() > 3 || (command.size() == 3 && !mastering.loop))
        throw std::runtime_error("master takes a loudness below 0 LUFS, and then perhaps the word loop");
    return mastering;
}

/// Turns a loop round so that it begins where it crosses zero, near its beginning; it goes on from its end into its
/// beginning as before. Where it is stereo, the place where both channels are nearest to zero.
void startAtZero(Wave& wave)
{
    const std::size_t frames = wave.samples.size() / wave.channels;
    // Adds up how far the samples on both sides of a frame's beginning are from zero, over all
    // channels. The frame before the first is the last one, as in a playing loop. At least one
    // frame is needed, which master() ensures by refusing silence first.
    const auto nearZero = [&](std::size_t frame) {
        const std::size_t before = (frame + frames - 1) % frames;
        float distance = 0;
        for (int channel = 0; channel < wave.channels; ++channel)
            distance += std::abs(wave.samples[before * wave.channels + channel]) +
                        std::abs(wave.samples[frame * wave.channels + channel]);
        return distance;
    };
    // At 44100 Hz these are 2205 frames; a shorter loop is searched whole.
    const auto search = std::min(frames, static_cast<std::size_t>(kSeamSearch * wave.rate));
    std::size_t start = 0;
    for (std::size_t frame = 1; frame < search; ++frame)
        if (nearZero(frame) < nearZero(start))
            start = frame;
    // Turns by whole frames, so that left and right do not change places.
    std::ranges::rotate(wave.samples, wave.samples.begin() + static_cast<std::ptrdiff_t>(start * wave.channels));
}

/// Sets out.wav to its loudness as it is heard, and turns a loop to begin at a zero crossing.
void master(const Mastering& mastering, const fs::path& folder)
{
    // Whatever the sample format of out.wav, this gives the 32-bit floating point that readWave()
    // takes.
    execute({"sox", "out.wav", "-e", "floating-point", "-b", "32", "measured.wav"}, folder);
    Wave wave = readWave(folder / "measured.wav");
    // A sound of one channel is played in both speakers, and heard 3 dB louder than it measures alone.
    const double heardTwice = wave.channels == 1 ? 10 * std::log10(2.0) : 0;
    const double loudness = loudnessOf(wave.samples, wave.channels, wave.rate) + heardTwice;
    // Silent and empty sounds measure minus infinity, from which no useful gain could be worked
    // out.
    if (!std::isfinite(loudness))
        throw std::runtime_error("a sound that is silent cannot be mastered");
    // From a measured -22 to a wanted -16 LUFS is 6 dB, a factor of 10^0.3 or about 2.
    const auto gain = static_cast<float>(std::pow(10.0, (mastering.loudness - loudness) / 20));
    for (float& sample : wave.samples)
        sample *= gain;
    // A sound that would peak too high is refused, not clipped or limited; its recipe has to ask
    // for less loudness or tame the peaks beforehand.
    if (const double peak = peakOf(wave.samples); peak > kHighestPeak)
        throw std::runtime_error(fmt::format("at {} LUFS it would peak at {:.1f} dBFS, above the {} dBFS allowed",
                                             mastering.loudness, peak, kHighestPeak));
    // Turning only reorders the samples, so the peak just checked still holds.
    if (mastering.loop)
        startAtZero(wave);
    writeWave(folder / "out.wav", wave);
}

// Makes one sound and returns the bytes of its MP3. Each call has a scratch folder of its own, so
// recipes that run side by side can all use names like out.wav. The folder goes even when a
// command throws, and the result is read before that.
std::string cook(const Recipe& recipe, const std::set<fs::path>& inputs)
{
    const ScratchFolder scratch;
    for (const fs::path& input : inputs)
        fs::copy(input, scratch.path());
    for (const Command& command : recipe.commands)
        command.front() == "master" ? master(readMastering(command), scratch.path()) : execute(command, scratch.path());
    execute(kEncode, scratch.path());
    return readFile(scratch.path() / kEncode.back());
}

// Parses the command only for its errors, so that a faulty `master` is reported during planning,
// before a tool has run. The line number is no longer known here, so the message names the recipe.
void checkMastering(const std::string& name, const Command& command)
{
    try {
        static_cast<void>(readMastering(command));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("[{}]: {}", name, error.what()));
    }
}

Job planRecipe(Recipe recipe, const fs::path& file, const fs::path& soundFont)
{
    const std::string output = recipe.name + ".mp3";
    Job job{.source = fmt::format("{} [{}]", file.filename().string(), recipe.name), .outputs = {output}};

    // A set, because several commands may name the same file, and copying it into the scratch
    // folder a second time would throw.
    std::set<fs::path> inputs;
    for (Command& command : recipe.commands) {
        if (command.front() == "master")
            checkMastering(recipe.name, command);
        for (std::string& word : command) {
            // Made absolute because the commands run in the scratch folder, where a relative path
            // would lead elsewhere.
            if (word == "SOUNDFONT")
                word = fs::absolute(soundFont);
            else if (fs::is_regular_file(file.parent_path() / word))
                inputs.insert(file.parent_path() / word);
        }
        // Joined after the sound font's path is filled in. The tabs keep the words apart, so that
        // one argument "a b" differs from the two arguments a and b.
        job.ingredients += fmt::format("{}\n", fmt::join(command, "\t"));
    }
    for (const fs::path& input : inputs)
        job.ingredients += readFile(input);

    // The job outlives this call, so it takes copies of the recipe, the inputs and the output's
    // name.
    job.run = [=](const fs::path& folder) { writeFile(folder / output, cook(recipe, inputs)); };
    return job;
}

} // namespace

std::vector<Job> planSounds(const fs::path& recipes, const fs::path& soundFont)
{
    std::vector<Job> jobs;
    for (Recipe& recipe : readRecipes(recipes))
        jobs.push_back(planRecipe(std::move(recipe), recipes, soundFont));
    return jobs;
}

} // namespace bake
