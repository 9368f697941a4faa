#include "sounds.h"

#include "files.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

constexpr std::string_view kTools[] = {"sox", "flite", "abc2midi", "fluidsynth"};

// Only at a variable bit rate (a negative -C) does sox write the header that tells a decoder which samples are padding.
const Command kEncode = {"sox", "out.wav", "-C", "-2.2", "out.mp3"};

struct Recipe {
    std::string name;
    std::vector<Command> commands;
};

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
    if (!line.starts_with(' ') || commands.empty())
        commands.emplace_back();
    Command& command = commands.back();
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

void execute(Command command, const fs::path& folder)
{
    if (command.front() == "sox")
        command.insert(command.begin() + 1, "-R"); // the same noise and dither in every build
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::system_error(error, std::generic_category(), "cannot start " + command.front());

    int status = 0;
    if (waitpid(child, &status, 0) != child || status != 0)
        throw std::runtime_error(fmt::format("this command failed: {}", fmt::join(command, " ")));
}

std::string cook(const Recipe& recipe, const std::set<fs::path>& inputs)
{
    const ScratchFolder scratch;
    for (const fs::path& input : inputs)
        fs::copy(input, scratch.path());
    for (const Command& command : recipe.commands)
        execute(command, scratch.path());
    execute(kEncode, scratch.path());
    return readFile(scratch.path() / kEncode.back());
}

Job planRecipe(Recipe recipe, const fs::path& file, const fs::path& soundFont)
{
    const std::string output = recipe.name + ".mp3";
    Job job{.source = fmt::format("{} [{}]", file.filename().string(), recipe.name), .outputs = {output}};

    std::set<fs::path> inputs;
    for (Command& command : recipe.commands) {
        for (std::string& word : command) {
            if (word == "SOUNDFONT")
                word = fs::absolute(soundFont);
            else if (fs::is_regular_file(file.parent_path() / word))
                inputs.insert(file.parent_path() / word);
        }
        job.ingredients += fmt::format("{}\n", fmt::join(command, "\t"));
    }
    for (const fs::path& input : inputs)
        job.ingredients += readFile(input);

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
