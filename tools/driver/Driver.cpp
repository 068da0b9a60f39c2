/*
 * Runs a text script against a headless game, one command a line, and reports the first thing that
 * goes wrong. Execute opens a run through Start, RunLines reads the lines and follows includes,
 * and Step carries out each command by advancing frames of a fixed length. Input is queued and
 * handed over inside the frame, while a log listener collects every line and sets aside the errors
 * the script has not allowed. Start must succeed before anything else is called, since the other
 * methods use the open run; `failure` then holds the message for a script that did not pass.
 */
#include "Driver.h"

#include "app/Run.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Label.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>

namespace Quarrow {

using namespace Engine;

namespace {

// Game time for each frame, whatever the real clock says: 60 frames make one second of a script's
// `wait`.
constexpr float step = 1.0f / 60;
constexpr double defaultLimit = 10;

// Breaks at any run of spaces or tabs and drops them, so a blank line gives no words. Commands
// that need their text with its spacing intact cut it from Line::text instead.
std::vector<std::string> Split(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The whole word has to be a number: "3" gives 3, but "3s" gives nothing because parsing stops at
// the s. Step relies on this to tell `tap NAME` from `tap X Y`, and a time limit from the last
// word of a text.
std::optional<double> Number(const std::string& text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The first active object whose path ends with `name`, or null.
/// Whether an active label or world text shows `text` as part of what it says.
bool ShowsText(World& world, const std::string& text) {
    std::vector<Ref<SceneObject>> stack;
    for (auto& scene : world.Scenes()) {
        for (auto& root : scene->Roots()) {
            stack.push_back(root);
        }
    }
    while (!stack.empty()) {
        Ref<SceneObject> object = stack.back();
        stack.pop_back();
        // The children are skipped along with the object, since nothing below an inactive object
        // is active either.
        if (!object || !object->ActiveInHierarchy()) {
            continue;
        }
        for (const auto& label : object->GetComponents<Label>()) {
            if (label->IsActiveAndEnabled() && label->Text().find(text) != std::string::npos) {
                return true;
            }
        }
        for (const auto& words : object->GetComponents<WorldText>()) {
            if (words->IsActiveAndEnabled() && words->Text().find(text) != std::string::npos) {
                return true;
            }
        }
        for (auto& child : object->Children()) {
            stack.push_back(child);
        }
    }
    return false;
}

// The match begins at a path separator: "Wheel1" finds "Panel/Wheel1" but not "Panel/D1Wheel1",
// and a longer tail such as "Panel/Wheel1" picks between objects of the same name. The stack takes
// the last one pushed first, so of several matches among siblings the last sibling's wins.
// Inactive objects are still walked through, which lets a search with `activeOnly` false find what
// is switched off.
Ref<SceneObject> FindByTail(World& world, const std::string& name, bool activeOnly) {
    std::vector<Ref<SceneObject>> stack;
    for (auto& scene : world.Scenes()) {
        for (auto& root : scene->Roots()) {
            stack.push_back(root);
        }
    }
    while (!stack.empty()) {
        Ref<SceneObject> object = stack.back();
        stack.pop_back();
        if (!object) {
            continue;
        }
        const std::string path = object->Path();
        if ((path == name || path.ends_with("/" + name)) && (!activeOnly || object->ActiveInHierarchy())) {
            return object;
        }
        for (auto& child : object->Children()) {
            stack.push_back(child);
        }
    }
    return {};
}

} // namespace

// Headless is forced here, whatever the caller's options say.
Driver::Driver(Options given, uint64_t seed) : options(std::move(given)), seed(seed) {
    options.headless = true;
}

Driver::~Driver() = default;

bool Driver::Start() {
    // Lines of earlier runs stay in the list, but `until log` now looks only past them. After a
    // `restart`, a script can therefore wait for the same text again and be sure it comes from the
    // new run.
    logSeen = logLines.size();
    run = std::make_unique<Run>(options);
    run->SetExtraTypes(extraTypes);
    if (std::string error = run->Open(); !error.empty()) {
        failure = error;
        // Leaves `run` null, which Execute checks before closing; a failed `restart` gets there
        // with no run to close.
        run.reset();
        return false;
    }
    // Every start uses the same seed, so a restarted game draws the same random numbers again.
    run->App().GetRandom().Seed(seed);
    if (clockStart) {
        // A restart goes on from the time the last run had reached.
        SetClock(*clockStart);
    }
    // The script's input comes in the frame's platform step, as a player's would: fed before the frame began, it
    // would be forgotten with the last frame's edges.
    queued.clear();
    run->App().AddFrameStep(FramePhase::Platform, [this] {
        // The queue is emptied before it is worked through, so anything queued by a feed waits for
        // the next frame instead of changing the list being walked.
        auto feeding = std::exchange(queued, {});
        for (auto& feed : feeding) {
            feed(run->GetInput());
        }
    });
    // Added after Open, so lines logged during opening are not collected. Every level goes into
    // `logLines`, allowed errors included, which means `until log` can wait for an error line too.
    run->App().GetLogger().AddListener([this](LogLevel level, std::string_view text) {
        logLines.emplace_back(text);
        if (level != LogLevel::Error) {
            return;
        }
        for (const auto& allowance : allowed) {
            if (text.find(allowance) != std::string_view::npos) {
                return;
            }
        }
        unexpectedErrors.emplace_back(text);
    });
    return true;
}

void Driver::Frame() {
    // Background loads finish by the next frame, so a script gives the same result however fast the machine is.
    run->App().Service<Resources>().WaitForBackground();
    run->Frame(step);
}

// Queues the input and runs the one frame that consumes it. Two inputs that the game must see in
// separate frames, such as a press and its release, need two calls.
void Driver::Frame(std::function<void(Input&)> input) {
    queued.push_back(std::move(input));
    Frame();
}

// Needs at least one point. A single point is a tap of two frames, down and then up; two points
// make a drag of ten: down, eight moves, up. It has no way to fail and returns true so that Step
// can return its result directly.
bool Driver::Press(const std::vector<glm::vec2>& points) {
    const glm::vec2 first = points.front();
    Frame([first](Input& input) {
        input.PointerMoved(first);
        input.ButtonDown(0, first);
    });
    for (size_t i = 1; i < points.size(); ++i) {
        // Each leg is walked in small steps, as a finger would move.
        for (int part = 1; part <= 8; ++part) {
            // From (0, 0) to (80, 0) the moves land on 10, 20 and so on to 80. The eighth part has
            // a weight of exactly 1, so each leg ends on its point and the next one starts there.
            const glm::vec2 at = glm::mix(points[i - 1], points[i], static_cast<float>(part) / 8);
            Frame([at](Input& input) { input.PointerMoved(at); });
        }
    }
    const glm::vec2 last = points.back();
    Frame([last](Input& input) { input.ButtonUp(0, last); });
    return true;
}

// Returns an empty string when a tap at `point` would reach the object, and otherwise the reason
// it would not. `point` may have been written in either case, so callers must look at the string
// first.
std::string Driver::Aim(const std::string& name, glm::vec2& point) const {
    PointerSystem* pointer = run->App().FindService<PointerSystem>();
    if (!pointer) {
        return "this run has no pointer events";
    }
    World& world = run->App().GetWorld();
    Ref<SceneObject> object = FindByTail(world, name, true);
    if (!object) {
        // The second search takes in inactive objects, just to tell a name that is switched off
        // from one that doesn't exist.
        return FindByTail(world, name, false) ? name + " is hidden: it is switched off" : "there is no object " + name;
    }
    // Its own collider or graphic if it has one, else the first of its children's.
    std::optional<HitTarget> chosen;
    for (const HitTarget& target : pointer->Targets()) {
        if (!target.object) {
            continue;
        }
        if (target.object == object) {
            // The object's own target ends the search at once, while a child's is only held in
            // case no better one follows.
            chosen = target;
            break;
        }
        if (!chosen && target.object->IsChildOf(*object)) {
            chosen = target;
        }
    }
    if (!chosen) {
        return name + " is hidden: nothing of it that takes touches is shown";
    }
    point = chosen->point;
    const auto top = pointer->TopHit(point);
    const std::string where = fmt::format("({}, {})", std::nearbyint(point.x), std::nearbyint(point.y));
    if (!top || !top->object) {
        return name + " takes no touch at " + where;
    }
    // A hit on one of the object's children counts as reaching it. Anything else on top, its own
    // parent included, is named as the cover.
    if (!(top->object == object) && !top->object->IsChildOf(*object)) {
        return name + " is covered at " + where + " by " + top->object->Path();
    }
    return {};
}

std::string Driver::List() const {
    std::string out;
    PointerSystem* pointer = run->App().FindService<PointerSystem>();
    if (!pointer) {
        return out;
    }
    // Only what would take a tap at its own point: covered things are left out.
    for (const HitTarget& target : pointer->Targets()) {
        const auto top = pointer->TopHit(target.point);
        // Stricter than Aim: the target itself must be on top, so an object whose child lies over
        // its point is left out here although `tap` would accept it.
        if (target.object && top && top->object == target.object) {
            out += fmt::format("{} {} {}\n", target.object->Path(), std::nearbyint(target.point.x),
                               std::nearbyint(target.point.y));
        }
    }
    return out;
}

int Driver::ExecuteText(const std::string& text) {
    std::istringstream in(text);
    return Execute(in, "(script)");
}

// Returns 0 for a pass and 1 for a failure, ready for use as an exit code. The run is closed
// before the last check so that errors logged while closing are still collected, and that check is
// skipped after an earlier failure so as not to replace its message.
int Driver::Execute(std::istream& script, const std::string& name) {
    if (!Start()) {
        return 1;
    }
    bool passed = RunLines(script, name, 0);
    if (run) {
        run->Close();
    }
    // The run's end has hooks too: an error they log fails the run like any other.
    if (passed && !unexpectedErrors.empty()) {
        failure = name + ": at the end of the run, the game logged an error: " + unexpectedErrors.front();
        passed = false;
    }
    return passed ? 0 : 1;
}

bool Driver::RunLines(std::istream& script, const std::string& name, int depth) {
    // The outermost script has depth 0, so includes may nest eight deep. A file that includes
    // itself is stopped here.
    if (depth > 8) {
        failure = name + ": includes nest too deeply";
        return false;
    }
    int number = 0;
    for (std::string text; std::getline(script, text);) {
        ++number;
        // Everything from the first # on is dropped, inside a text to type or wait for as well, so
        // no command can contain that character.
        if (size_t hash = text.find('#'); hash != std::string::npos) {
            text.erase(hash);
        }
        Line line{name, number, Split(text), text};
        if (line.words.empty()) {
            continue;
        }
        if (line.words[0] == "include") {
            if (line.words.size() != 2) {
                return Fail(line, "include wants one file");
            }
            // A relative path is resolved against the working directory of the process, not the
            // folder of the script that includes it.
            std::ifstream included(line.words[1]);
            if (!included) {
                return Fail(line, "can't open " + line.words[1]);
            }
            if (!RunLines(included, line.words[1], depth + 1)) {
                return false;
            }
            continue;
        }
        if (!Step(line)) {
            return false;
        }
        // Checked after each step, so the failure is pinned to the line during which the error was
        // logged.
        if (!unexpectedErrors.empty()) {
            return Fail(line, "the game logged an error: " + unexpectedErrors.front());
        }
    }
    return true;
}

// Gives messages like "(script):4: tap OpenD1: there is no object OpenD1". It returns false so
// that a caller can record the reason and stop in a single statement.
bool Driver::Fail(const Line& line, const std::string& why) {
    failure = fmt::format("{}:{}: {}: {}", line.file, line.number, line.text, why);
    return false;
}

bool Driver::Until(const Line& line, const std::function<bool()>& condition, const std::string& what) {
    double limit = defaultLimit;
    if (line.words.size() >= 2) {
        // The last word is a limit only if something else stands between it and the command:
        // `until Door 30` waits up to 30 s, while `until 30` waits the default time for an object
        // named 30.
        if (auto seconds = Number(line.words.back()); seconds && line.words.size() > 2) {
            limit = *seconds;
        }
    }
    // The condition is tested before the first frame, so one that already holds costs no game
    // time. Ten seconds come to about 600 frames, however long those take on the real clock.
    for (int frame = 0; frame <= static_cast<int>(limit / step); ++frame) {
        if (condition()) {
            return true;
        }
        if (run->Finished()) {
            return Fail(line, "the game quit while waiting for " + what);
        }
        Frame();
        if (!unexpectedErrors.empty()) {
            return Fail(line, "the game logged an error: " + unexpectedErrors.front());
        }
    }
    return Fail(line, fmt::format("{} did not happen within {} s", what, limit));
}

bool Driver::Step(const Line& line) {
    const auto& w = line.words;
    const std::string& command = w[0];
    World& world = run->App().GetWorld();
    if (command == "wait") {
        auto seconds = w.size() == 2 ? Number(w[1]) : std::nullopt;
        if (!seconds || *seconds < 0) {
            return Fail(line, "wait wants a number of seconds");
        }
        // Adding 0.5 rounds to the nearest frame. The float step is slightly more than a sixtieth,
        // so 0.4 s comes to just under 24; plain truncation would run 23 frames.
        for (int frame = 0; frame < static_cast<int>(*seconds / step + 0.5); ++frame) {
            Frame();
        }
        return true;
    }
    if (command == "key") {
        if (w.size() != 2) {
            return Fail(line, "key wants one key name, like escape");
        }
        const std::string key = w[1];
        Frame([key](Input& input) { input.KeyDown(key); });
        Frame([key](Input& input) { input.KeyUp(key); });
        return true;
    }
    if (command == "until") {
        if (w.size() < 2) {
            return Fail(line, "until wants NAME, gone NAME, scene NAME or log TEXT");
        }
        const std::string& kind = w[1];
        // Joins the words from `from` on with single spaces and leaves out a final number that
        // serves as the limit: `until log Door 5` looks for "Door". A number standing alone is
        // kept as the text.
        auto rest = [&](size_t from) {
            std::string text;
            size_t end = w.size();
            if (end > from + 1 && Number(w.back())) {
                --end;
            }
            for (size_t i = from; i < end; ++i) {
                text += (i > from ? " " : "") + w[i];
            }
            return text;
        };
        if (kind == "gone") {
            std::string name = rest(2);
            // Only active objects are searched, so switching an object off counts as gone just as
            // much as destroying it.
            return Until(line, [&] { return !FindByTail(world, name, true); }, name + " gone");
        }
        if (kind == "text") {
            // Any text shown now, on an interface label or in the world, holding TEXT.
            std::string text = rest(2);
            return Until(line, [&] { return ShowsText(world, text); }, "the text \"" + text + "\"");
        }
        if (kind == "scene") {
            std::string name = rest(2);
            return Until(
                line, [&] { return world.ActiveScene() && world.ActiveScene()->Name() == name; }, "scene " + name);
        }
        if (kind == "log") {
            // Lines count from just after the one the last `until log` matched, earlier steps' lines included.
            std::string text = rest(2);
            return Until(
                line,
                [&] {
                    for (size_t i = logSeen; i < logLines.size(); ++i) {
                        if (logLines[i].find(text) != std::string::npos) {
                            // Moves past the matching line, which also passes over all lines
                            // before it. After a match at index 7 the next search starts at 8, so
                            // a script has to wait for its lines in the order in which they are
                            // logged.
                            logSeen = i + 1;
                            return true;
                        }
                    }
                    return false;
                },
                "the log line \"" + text + "\"");
        }
        std::string name = rest(1);
        return Until(line, [&] { return static_cast<bool>(FindByTail(world, name, true)); }, name);
    }
    if (command == "tap" && w.size() == 2 && !Number(w[1])) {
        glm::vec2 point(0);
        // Aim comes first, so a hidden or covered object fails the line with its reason instead of
        // the tap landing on whatever lies above it.
        if (std::string why = Aim(w[1], point); !why.empty()) {
            return Fail(line, why);
        }
        return Press({point});
    }
    if (command == "tap" || command == "drag") {
        // Points are screen positions in design pixels, from the lower left.
        std::vector<glm::vec2> points;
        for (size_t i = 1; i + 1 < w.size(); i += 2) {
            auto x = Number(w[i]);
            auto y = Number(w[i + 1]);
            if (!x || !y) {
                return Fail(line, command + " wants points as X Y pairs");
            }
            points.emplace_back(static_cast<float>(*x), static_cast<float>(*y));
        }
        // The loop above reads whole pairs and ignores a leftover word; the odd count is caught
        // here, so `drag 0 0 10` fails.
        if (points.empty() || (w.size() - 1) % 2 != 0 || (command == "tap" && points.size() != 1) ||
            (command == "drag" && points.size() < 2)) {
            return Fail(line, command == "tap" ? "tap wants X Y, or the NAME of an object"
                                               : "drag wants FROM and TO points, X Y each");
        }
        return Press(points);
    }
    if (command == "list") {
        // List returns an empty text without a pointer system, which would look the same as a
        // screen with nothing to tap.
        if (!run->App().FindService<PointerSystem>()) {
            return Fail(line, "this run has no pointer events");
        }
        std::fputs(List().c_str(), stdout);
        return true;
    }
    if (command == "type") {
        if (w.size() < 2) {
            return Fail(line, "type wants the text to type");
        }
        // Skips the command and the one space after it, and keeps the rest as written: "type a  b"
        // enters both spaces.
        std::string text = line.text.substr(line.text.find("type") + 5);
        Frame([text](Input& input) { input.TextEntered(text); });
        return true;
    }
    if (command == "shot") {
        // The path has to be a single word, so a folder with a space in its name is refused. No
        // frame is advanced for the picture.
        if (w.size() != 2 || !w[1].ends_with(".png")) {
            return Fail(line, "shot wants one FILE.png");
        }
        auto image = run->GetRenderer().Capture();
        std::string error;
        if (!image || !image->SavePng(w[1], error)) {
            return Fail(line, "the screen could not be saved: " + error);
        }
        return true;
    }
    if (command == "tree") {
        std::fputs(Tree().c_str(), stdout);
        return true;
    }
    if (command == "allow") {
        if (w.size() < 2) {
            return Fail(line, "allow wants the text of an error line");
        }
        // An `allow` has to stand before the step that causes the error, because RunLines fails
        // the script as soon as that step is over. The text may be any part of the error line and
        // stays allowed across restarts.
        std::string text = line.text.substr(line.text.find("allow") + 6);
        allowed.push_back(text);
        std::erase_if(unexpectedErrors,
                      [&](const std::string& error) { return error.find(text) != std::string::npos; });
        return true;
    }
    if (command == "pause" || command == "resume") {
        run->App().NotifyPause(command == "pause");
        Frame();
        return true;
    }
    if (command == "low-memory") {
        run->App().NotifyLowMemory();
        Frame();
        return true;
    }
    if (command == "restart") {
        // The time is read while the old run still exists, and Start sets the new run's clock from
        // it. If the script never used `clock`, the new run gets no set time either.
        if (clockStart) {
            clockStart = run->App().GetTime().LocalNow();
        }
        run->Close();
        // `world` above still refers to the closed run, so nothing may use it after this call.
        return Start();
    }
    if (command == "clock") {
        // The local date and time the game sees from now on, running on with the game's time.
        std::tm local{};
        std::istringstream in(line.text.substr(line.text.find("clock") + 5));
        in >> std::get_time(&local, "%Y-%m-%d %H:%M");
        if (in.fail()) {
            return Fail(line, "clock wants a local date and time, YYYY-MM-DD HH:MM");
        }
        // Lets mktime decide whether daylight saving applies on that date, so the game sees the
        // hour the script wrote.
        local.tm_isdst = -1;
        SetClock(std::chrono::system_clock::from_time_t(std::mktime(&local)));
        return true;
    }
    if (command == "type-from") {
        // Types what follows TEXT on the last line of FILE that begins with it, such as a code a service sent.
        if (w.size() < 3) {
            return Fail(line, "type-from wants a FILE and the TEXT its line begins with");
        }
        const std::string file = w[1];
        std::string prefix;
        for (size_t i = 2; i < w.size(); ++i) {
            prefix += (i > 2 ? " " : "") + w[i];
        }
        std::string found;
        // Reads the file anew before each frame, so it may be written while the script waits.
        // Later matches overwrite earlier ones and the last one wins. A file that doesn't exist
        // yet, or a line with nothing after the prefix, just keeps the wait going.
        auto read = [&] {
            std::ifstream in(file);
            for (std::string text; std::getline(in, text);) {
                if (text.starts_with(prefix)) {
                    found = text.substr(prefix.size());
                }
            }
            return !found.empty();
        };
        if (!Until(line, read, "a line of " + file + " that begins with \"" + prefix + "\"")) {
            return false;
        }
        // Spaces between the prefix and the value are not typed.
        const size_t start = found.find_first_not_of(' ');
        found = start == std::string::npos ? std::string() : found.substr(start);
        Frame([found](Input& input) { input.TextEntered(found); });
        return true;
    }
    if (command == "monkey") {
        auto steps = w.size() == 2 ? Number(w[1]) : std::nullopt;
        if (!steps || *steps < 0) {
            return Fail(line, "monkey wants a number of steps");
        }
        // Random presses and keys, through the same input path; the run's generator keeps it repeatable.
        Random& random = run->App().GetRandom();
        const char* keys[] = {"escape", "return", "space", "left", "right"};
        // Each step takes two frames, down and up, and the loop ends early if one of them makes
        // the game quit.
        for (int i = 0; i < static_cast<int>(*steps) && !run->Finished(); ++i) {
            if (random.Range(0, 8) == 0) {
                // The 5 is the number of entries in `keys`; the two must change together.
                std::string key = keys[random.Range(0, 5)];
                Frame([key](Input& input) { input.KeyDown(key); });
                Frame([key](Input& input) { input.KeyUp(key); });
            } else {
                glm::vec2 at(random.Range(0.0f, 3840.0f), random.Range(0.0f, 2160.0f));
                Frame([at](Input& input) { input.ButtonDown(0, at); });
                Frame([at](Input& input) { input.ButtonUp(0, at); });
            }
        }
        return true;
    }
    return Fail(line, "unknown command \"" + command + "\"");
}

// From here on the game's local time is `at` plus the unscaled game time since this call. Set to
// 10:00 when the unscaled time is 12 s, it reads 10:01 at 72 s. The clock belongs to the current
// run, so Start has to call this again for each new one.
void Driver::SetClock(std::chrono::system_clock::time_point at) {
    clockStart = at;
    Time& time = run->App().GetTime();
    clockSetAt = time.UnscaledNow();
    time.SetLocalClock([this, &time] {
        const auto passed = std::chrono::duration<double>(time.UnscaledNow() - clockSetAt);
        return *clockStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(passed);
    });
}

std::string Driver::Tree() const {
    std::string out;
    // A std::function, because the walk calls itself and a plain lambda has no name to do that
    // with.
    std::function<void(const SceneObject&, int)> walk = [&](const SceneObject& object, int depth) {
        // Pads an empty string to twice the depth, so roots are indented by two spaces below their
        // scene's name. An object under an inactive parent is marked off too, even if it is not
        // switched off itself.
        out += fmt::format("{:{}}{}{}\n", "", depth * 2, object.Name(), object.ActiveInHierarchy() ? "" : " (off)");
        for (const auto& child : object.Children()) {
            walk(*child.Pin(), depth + 1);
        }
    };
    for (auto& scene : run->App().GetWorld().Scenes()) {
        out += "[" + scene->Name() + "]\n";
        for (auto& root : scene->Roots()) {
            walk(*root.Pin(), 1);
        }
    }
    return out;
}

} // namespace Quarrow
