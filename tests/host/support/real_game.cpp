/*
 * Drives the real game as a user would, on a virtual X server. Input goes through xdotool, one
 * short process for each call; pictures come from the server's framebuffer file; and the game's
 * error stream is its log, by which tests keep in step with it. `logRead_` remembers how far that
 * log has been matched, so texts must be waited for in the order in which they are logged. The
 * display must outlive the game, which keeps a reference to it.
 */
#include "tests/host/support/real_game.h"

#include "host/desktop/window.h"
#include "host/program.h"

#include <fmt/format.h>

#include <csignal>
#include <sstream>
#include <thread>

namespace ombrevale::testing {
namespace {

constexpr int kScreenWidth = 1200;
constexpr int kScreenHeight = 1088;
constexpr Size kDesignArea{768, 1024};

Words joined(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

// The server is given `folder_` for its framebuffer, so that member must stay declared before
// `server_`: it is then made first and removed last. With `-noreset` the server keeps its state
// when its last client leaves, as each xdotool call does.
VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-fbdir", folder_.path(), "-screen", "0",
               fmt::format("{}x{}x24", kScreenWidth, kScreenHeight)})
{
    // The server picks a free display number and prints it. The newline shows that the number is
    // complete: "12\n" becomes ":12", where a hasty read might find only "1".
    waitUntil([this] { return server_.output().ends_with('\n') || !server_.running(); }, "Xvfb");
    if (!server_.running())
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    name_ = fmt::format(":{}", std::stoi(server_.output()));
}

VirtualDisplay::~VirtualDisplay()
{
    // Asked nicely, it removes its socket.
    server_.signal(SIGTERM);
    // Without this wait, the destructor of `server_` could send SIGKILL before the socket is gone.
    static_cast<void>(server_.exitStatus());
}

std::string VirtualDisplay::xdotool(Words arguments) const
{
    Process tool(joined({"xdotool"}, arguments), {setting()});
    if (tool.exitStatus() != 0)
        throw std::runtime_error(fmt::format("xdotool {} failed: {}", fmt::join(arguments, " "), tool.errors()));
    return tool.output();
}

Surface VirtualDisplay::photograph(const SDL_Rect& part) const
{
    // The pixels are the end of the server's file.
    constexpr int kPitch = kScreenWidth * 4;
    std::string dump = readFile(folder_ / "Xvfb_screen0");
    // Whatever header the file has is cut off by counting from the end: 4800 bytes a row times
    // 1088 rows leaves the last 5222400 bytes.
    dump.erase(0, dump.size() - std::size_t{kPitch} * kScreenHeight);
    // This surface borrows the memory of `dump`, which must stay alive and unchanged until the
    // blit is done.
    const Surface screen(SDL_CreateRGBSurfaceWithFormatFrom(dump.data(), kScreenWidth, kScreenHeight, 32, kPitch,
                                                            SDL_PIXELFORMAT_XRGB8888));
    Surface picture = blankBitmap(part.w, part.h, Alpha::None);
    SDL_BlitSurface(screen.get(), &part, picture.get(), nullptr);
    return picture;
}

// The caller's settings come last, and env lets the last of two equal names win, so a test can
// replace the dummy sound driver with another.
RealGame::RealGame(const VirtualDisplay& display, const std::filesystem::path& dataFolder, Words options,
                   Words settings, const std::filesystem::path& program)
    : Process(
          joined({program, "--data-dir", dataFolder}, options),
          // The graphics driver is unloaded with its caches still held, which the leak checker cannot tell from ours.
          joined({display.setting(), "OMBREVALE_LOG=1", "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"},
                 settings)),
      display_(display)
{
    if (const auto size = std::ranges::find(options, "--size"); size != options.end())
        shape_ = parseSize(size[1]);
    waitForLog("scene: LoadingScreen");
    // The first wait of a test starts from the top of the log again, so lines from before the
    // first scene can still be found.
    logRead_ = 0;
    window_ = std::to_string(std::stol(display.xdotool({"search", "--name", "^Ombrevale$"})));
    // With no window manager, nothing else hands the window the keyboard, and `escape` sends its
    // key to whatever has the focus.
    display.xdotool({"windowfocus", window_});
}

void RealGame::waitForLog(std::string_view text)
{
    waitUntil([&] { return hasLogged(text); }, text);
}

void RealGame::repeatUntilLog(const std::function<void()>& action, std::string_view text)
{
    waitUntil(
        [&] {
            // The log is asked before each action, so nothing more is sent once the text is there.
            // If it is there from the start, the action never runs.
            if (hasLogged(text))
                return true;
            action();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            return false;
        },
        text);
}

bool RealGame::hasLogged(std::string_view text)
{
    // Asked before the log is read: the other way round, the game could log the text and end in
    // between, and would be reported as having ended without it.
    const bool alive = running();
    const std::string log = errors();
    const std::size_t found = log.find(text, logRead_);
    // The next search starts behind this match, so the same text must be logged anew to count.
    // "scene: MainScreen" found at 200 moves the mark to 217.
    if (found != std::string::npos)
        logRead_ = found + text.size();
    else if (!alive)
        throw std::runtime_error(fmt::format("the game ended before it logged \"{}\":\n{}", text, log));
    return found != std::string::npos;
}

void RealGame::press(Vec2 point)
{
    moveTo(point);
    display_.xdotool({"mousedown", "1"});
}

void RealGame::moveTo(Vec2 point)
{
    // Asked anew each time, since the window may have been moved or resized.
    const SDL_Rect place = windowPlace();
    const SDL_Rect view = letterbox(shape_, place.w, place.h);
    const auto pixel = [](int start, int length, float fraction) {
        return std::to_string(start + std::lround(static_cast<float>(length) * fraction));
    };
    // Design points count upwards from the bottom, the screen's pixels downwards from the top.
    // With a view of 768 by 1024 in the screen's corner, {384, 426} becomes pixel 384, 598.
    display_.xdotool({"mousemove", pixel(place.x + view.x, view.w, point.x / kDesignArea.width),
                      pixel(place.y + view.y, view.h, 1 - point.y / kDesignArea.height)});
}

void RealGame::release()
{
    display_.xdotool({"mouseup", "1"});
}

void RealGame::click(Vec2 point)
{
    press(point);
    release();
}

void RealGame::escape()
{
    display_.xdotool({"key", "Escape"});
}

void RealGame::resize(int width, int height)
{
    display_.xdotool({"windowmove", window_, "0", "0", "windowsize", "--sync", window_, std::to_string(width),
                      std::to_string(height)});
}

void RealGame::minimise()
{
    display_.xdotool({"windowunmap", window_});
    waitForLog("window: minimised");
}

void RealGame::restore()
{
    // The focus comes after `--sync` has seen the window mapped, as X refuses it to a window that
    // is not viewable.
    display_.xdotool({"windowmap", "--sync", window_, "windowfocus", window_});
    waitForLog("window: restored");
}

Surface RealGame::photograph() const
{
    return display_.photograph(windowPlace());
}

SDL_Rect RealGame::windowPlace() const
{
    SDL_Rect place{};
    const std::string answer = display_.xdotool({"getwindowgeometry", "--shell", window_});
    // The window's number is skipped and not counted, so a full answer gives 4. Each space in the
    // format also matches a line break.
    if (std::sscanf(answer.c_str(), "WINDOW=%*d X=%d Y=%d WIDTH=%d HEIGHT=%d", &place.x, &place.y, &place.w,
                    &place.h) != 4)
        throw std::runtime_error("no window geometry in " + answer);
    return place;
}

std::string waitForMessageBox(const VirtualDisplay& display, Process& program)
{
    // The system's box names itself in a way that xdotool cannot match, but nothing else on this display has a window.
    const auto windowsWithin = [&](int depth) {
        // Run directly and not through `display.xdotool`, which would throw when a search fails;
        // here that just means an empty list and another try.
        Process search({"xdotool", "search", "--onlyvisible", "--maxdepth", std::to_string(depth), ".*"},
                       {display.setting()});
        Words found;
        std::istringstream lines(search.exitStatus() == 0 ? search.output() : "");
        for (std::string line; std::getline(lines, line);)
            found.push_back(line);
        return found;
    };
    std::string box;
    waitUntil(
        [&] {
            if (!program.running())
                throw std::runtime_error("the program ended without a message box:\n" + program.errors());
            // Depth 0 gives the root window and depth 1 adds its children, so the first id that is
            // not the root's is the box.
            const Words root = windowsWithin(0), windows = windowsWithin(1);
            const auto other = std::ranges::find_if(windows, [&](const std::string& id) { return id != root.at(0); });
            if (other == windows.end())
                return false;
            box = *other;
            return true;
        },
        "a message box");
    return box;
}

Color colorAt(const SDL_Surface& bitmap, int x, int y)
{
    Color color;
    SDL_GetRGB(rowOf(bitmap, y)[x], bitmap.format, &color.red, &color.green, &color.blue);
    return color;
}

// A pixel counts when its three channels together are off by more than 24: 8 + 8 + 8 does not
// count, 9 + 8 + 8 does. Bitmaps of unequal size differ wholly.
double difference(const SDL_Surface& a, const SDL_Surface& b)
{
    constexpr int kPlainly = 24;
    if (a.w != b.w || a.h != b.h)
        return 1;
    double differing = 0;
    for (int y = 0; y < a.h; ++y) {
        for (int x = 0; x < a.w; ++x) {
            const Color p = colorAt(a, x, y), q = colorAt(b, x, y);
            differing += std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue) > kPlainly;
        }
    }
    return differing / (a.w * a.h);
}

} // namespace ombrevale::testing
