/*
 * Turns sheets, recipes and particle definitions into baked files, and redoes only what has
 * changed. Baker::run() first plans jobs from the sources, then drops outputs that no job makes,
 * skips jobs whose hash is already in the ledger, and runs the rest on several threads. A fault in
 * one source is caught, put in the report and does not stop the others. The ledger on disk carries
 * the hashes from one bake to the next.
 */
#include "baker.h"

#include "files.h"
#include "job.h"
#include "sheets.h"
#include "sounds.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace bake {
namespace {

/// For each baked file, a hash of what it was made from.
using Ledger = std::map<std::string, std::size_t>;
// Marks an output whose bake has begun but not ended; it differs from the job's hash, so
// isUpToDate() asks for a new bake.
constexpr std::size_t kNotBaked = 0;

Ledger readLedger(const fs::path& file)
{
    Ledger ledger;
    std::ifstream stream(file);
    std::size_t hash = 0;
    // The hash comes first and the name takes the rest of the line, so a name such as "door
    // bell.mp3" keeps its space. A file that does not exist yields an empty ledger, and everything
    // is baked.
    for (std::string name; stream >> hash >> std::ws && std::getline(stream, name);)
        ledger[name] = hash;
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger)
{
    std::string text;
    for (const auto& [name, hash] : ledger)
        text += fmt::format("{} {}\n", hash, name);
    writeFile(file, text);
}

/// A particle definition is shipped as it is written, once it is known to be readable.
Job planParticles(const fs::path& file)
{
    const std::string name = file.filename();
    const std::string text = readFile(file);
    if (const auto result = pugi::xml_document().load_string(text.c_str()); !result)
        throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    // Name and text are captured by copy, because the job runs after this function has returned.
    // The text is also the ingredients, so an edit leads to a new bake.
    return {name, {name}, text, [=](const fs::path& folder) { writeFile(folder / name, text); }};
}

class Baker {
public:
    explicit Baker(const Settings& settings) : settings(settings) {}

    Report run()
    {
        plan("art", ".svg", [&](const fs::path& file) { add(planSheet(file)); });
        plan("sounds", ".recipes", [&](const fs::path& file) {
            for (Job& job : planSounds(file, settings.soundFont))
                add(std::move(job));
        });
        plan("particles", ".plist", [&](const fs::path& file) { add(planParticles(file)); });

        fs::create_directories(settings.baked);
        ledger = readLedger(settings.ledger);
        // Needs the finished plan, since what no job claims counts as stale. It also comes before
        // the filter below, which takes jobs that are up to date off the list but leaves their
        // outputs in makers.
        removeStale();
        std::erase_if(jobs, [&](const Job& job) { return isUpToDate(job); });

        // Noted beforehand, so that a bake that is interrupted vouches for nothing it may have touched.
        for (const Job& job : jobs)
            for (const std::string& output : job.outputs)
                ledger[output] = kNotBaked;
        writeLedger(settings.ledger, ledger);
        runJobs();
        // Written a second time to replace the marks with the hashes of the jobs that succeeded.
        writeLedger(settings.ledger, ledger);

        // The threads finish in no fixed order, so the names are sorted to give the same report
        // each time.
        std::ranges::sort(report.written);
        return report;
    }

private:
    void plan(const char* folder, const char* extension, const auto& planFile)
    {
        for (const fs::path& file : filesIn(settings.sources / folder, extension))
            attempt(file.filename(), [&] { planFile(file); });
    }

    void add(Job job)
    {
        // The first source to claim an output keeps it. The exception goes to attempt(), which
        // reports it under the later source: if good.svg and wrong.svg both make Good.png,
        // wrong.svg gets the error.
        for (const std::string& output : job.outputs)
            if (const auto [maker, isNew] = makers.emplace(output, job.source); !isNew)
                throw std::runtime_error(fmt::format("{} is already made by {}", output, maker->second));
        jobs.push_back(std::move(job));
    }

    void removeStale()
    {
        const auto isStale = [&](const Ledger::value_type& entry) { return !makers.contains(entry.first); };
        // Goes by the ledger rather than by the folder, so files that were not baked here are left
        // alone. The entries are erased afterwards, as they are needed to find the files.
        for (const auto& entry : ledger)
            if (isStale(entry))
                fs::remove(settings.baked / entry.first);
        std::erase_if(ledger, isStale);
    }

    [[nodiscard]] std::size_t hashOf(const Job& job) const
    {
        // With the version in front, a new baker version changes the hash even where the sources
        // are the same.
        return std::hash<std::string>()(settings.bakerVersion + job.ingredients);
    }

    [[nodiscard]] bool isUpToDate(const Job& job) const
    {
        // One output that is missing or has another hash is enough to run the whole job again.
        return std::ranges::all_of(job.outputs, [&, hash = hashOf(job)](const std::string& output) {
            const auto noted = ledger.find(output);
            return noted != ledger.end() && noted->second == hash && fs::exists(settings.baked / output);
        });
    }

    void runJobs()
    {
        // Declared before the workers, so it is destroyed after them. Their destructors join the
        // threads, which means that run() reads the ledger and the report only when no job is
        // running.
        std::atomic<std::size_t> next = 0;
        // hardware_concurrency() may return 0 when the number is unknown, and at least one worker
        // is needed.
        std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread([&] {
                // The atomic increment hands out an index once, so no two workers take the same
                // job.
                for (std::size_t index = next++; index < jobs.size(); index = next++)
                    attempt(jobs[index].source, [&] { runJob(jobs[index]); });
            });
    }

    void runJob(const Job& job)
    {
        // Runs outside the lock, so that jobs can overlap. If it throws, the lines below are
        // skipped and the outputs keep the mark kNotBaked.
        job.run(settings.baked);
        const std::size_t hash = hashOf(job);
        const std::scoped_lock lock(results);
        for (const std::string& output : job.outputs) {
            ledger[output] = hash;
            report.written.push_back(output);
        }
    }

    void attempt(const std::string& source, const auto& work)
    {
        // Serves both planning and the workers; on a worker, an exception that left the thread's
        // function would end the program.
        try {
            work();
        } catch (const std::exception& error) {
            const std::scoped_lock lock(results);
            report.errors.push_back(fmt::format("{}: {}", source, error.what()));
        }
    }

    // A reference, so the settings have to outlive the Baker; bakeAssets() sees to that by using a
    // temporary one.
    const Settings& settings;
    std::vector<Job> jobs;
    std::map<std::string, std::string> makers; // output -> source
    std::mutex results;                        // guards the two below while jobs run
    Ledger ledger;
    Report report;
};

} // namespace

Report bakeAssets(const Settings& settings)
{
    return Baker(settings).run();
}

} // namespace bake
