/*
 * Drives a running game from text: each command is one line holding a JSON object, and its answer
 * is one line of JSON. Handle checks the command, acts on the runtime directly or through the
 * input helpers, and builds the answer. Commands that need game time run the frames themselves,
 * each of the fixed length frameTime_, so a script does not depend on the speed of the machine.
 * Bad input is thrown from wherever it is noticed and becomes an answer with "ok" false, so the
 * session goes on. Run repeats this until the input ends or done_ is set.
 */
#include "engine/automation/AutomationDriver.h"

#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "engine/Calendar.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/automation/InputScript.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

// Thrown for a command that can not be carried out. It does not derive from std::exception, so
// Handle catches it apart from library errors and sends its message without the "bad command"
// prefix.
struct Failure {
    std::string message;
};

Json Ok() {
    return Json{{"ok", true}};
}

// Checks presence only: a null value passes, and the type is left to the caller, whose get<>
// throws on a mismatch. The reference points into cmd and is valid only while cmd lives.
const Json& Require(const Json& cmd, const char* key) {
    const auto it = cmd.find(key);
    if (it == cmd.end())
        throw Failure{std::string("missing \"") + key + "\""};
    return *it;
}

/// A duration in seconds from `cmd[key]` (or `fallback` when absent), within [0, max].
double SecondsOf(const Json& cmd, const char* key, double fallback, double max) {
    const auto it = cmd.find(key);
    if (it == cmd.end())
        return fallback;
    if (!it->is_number())
        throw Failure{std::string("\"") + key + "\" must be a number of seconds"};
    const double seconds = it->get<double>();
    // Both ends are allowed, so 0 passes. The finite test is needed because a NaN would slip
    // through the two comparisons.
    if (!std::isfinite(seconds) || seconds < 0 || seconds > max) {
        throw Failure{std::string("\"") + key + "\" must be between 0 and " +
                      std::to_string(static_cast<int>(max)) + " seconds"};
    }
    return seconds;
}

/// A log serial from `cmd[key]` (0 when absent): a whole number from 0.
std::size_t SerialOf(const Json& cmd, const char* key) {
    const auto it = cmd.find(key);
    if (it == cmd.end())
        return 0;
    // The parser stores only whole numbers without a minus sign as unsigned, so -1 and 2.0 are
    // both refused.
    if (!it->is_number_unsigned())
        throw Failure{std::string("\"") + key + "\" must be a whole number from 0"};
    return it->get<std::size_t>();
}

Vector2 PointOf(const Json& value, const char* key) {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        throw Failure{std::string("\"") + key + "\" must be [x, y]"};
    }
    const double x = value[0].get<double>();
    const double y = value[1].get<double>();
    // The range is checked on the doubles, before they are narrowed to float for Vector2.
    constexpr double kFar = 1e6;
    if (!std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > kFar || std::fabs(y) > kFar)
        throw Failure{std::string("\"") + key + "\" is off any screen"};
    return {static_cast<float>(x), static_cast<float>(y)};
}

// Describes one object for "tree". "visible" means that at least one enabled Graphic on the object
// itself has some alpha; being covered or off screen is not considered. "text" and "interactable"
// appear only when the object has such a component.
Json ObjectJson(GameObject& o) {
    const Rect r = o.transform.WorldRect();
    const Vector3 p = o.transform.position();
    bool visible = false;
    for (const auto& c : o.components()) {
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && g->color.a > 0)
            visible = true;
    }
    // Positions are rounded to tenths to keep the output short and steady: 12.34 becomes 123.4,
    // then 123, then 12.3.
    Json j{{"name", o.name},
           {"path", o.Path()},
           {"position", {std::round(p.x * 10) / 10, std::round(p.y * 10) / 10}},
           {"size", {r.w, r.h}},
           {"visible", visible}};
    if (auto* text = o.GetComponent<Text>())
        j["text"] = text->text;
    if (auto* sel = o.GetComponent<Selectable>())
        j["interactable"] = sel->AcceptsPointer();
    return j;
}

}  // namespace

AutomationDriver::AutomationDriver(Runtime& runtime, float frameTime)
    : runtime_(runtime), frameTime_(frameTime) {}

// Carries out one command and returns its answer without a line break. Frames that ran before a
// failure are not undone, so an answer with "ok" false can still leave the game changed.
std::string AutomationDriver::Handle(std::string_view line) {
    Json answer;
    try {
        // Checked before parsing, so an oversized line costs no parsing work.
        if (line.size() > kMaxLineBytes)
            throw Failure{"a command is at most " + std::to_string(kMaxLineBytes) + " bytes"};
        std::string parseError;
        const auto parsed = json::Parse(line, &parseError);
        if (!parsed)
            throw Failure{"a command is one JSON object (" + parseError + ")"};
        const Json& cmd = *parsed;
        if (!cmd.is_object())
            throw Failure{"a command is one JSON object"};
        const Json& nameValue = Require(cmd, "cmd");
        if (!nameValue.is_string())
            throw Failure{"\"cmd\" must be a string"};
        const std::string name = nameValue.get<std::string>();
        // Read for every command, so a bad "timeout" is refused even where "until" is not used.
        const double timeout = SecondsOf(cmd, "timeout", 10.0, kMaxRunSeconds);

        const auto step = [&] { runtime_.Frame(frameTime_); };
        // Tests the condition before the first frame, so one that already holds costs no game
        // time, and a timeout of 0 gives a single test. Running out of time is no failure: the
        // answer is still ok, with "held" false.
        const auto until = [&](const std::function<bool()>& condition) {
            const double end = runtime_.clock().time + timeout;
            bool held = condition();
            while (!held && runtime_.clock().time < end && !runtime_.quitRequested()) {
                step();
                held = condition();
            }
            Json j = Ok();
            j["held"] = held;
            j["time"] = runtime_.clock().time;
            return j;
        };

        if (name == "load") {
            const std::string scene = Require(cmd, "scene").get<std::string>();
            // Checked up front, so a mistyped name fails before any frame runs.
            if (!runtime_.HasScene(scene))
                throw Failure{"no scene named " + scene};
            runtime_.LoadScene(scene);
            step();  // the load is applied at the end of this frame
            step();  // the new scene's first frame: its Start hooks have run
            answer = Ok();
            answer["scene"] = runtime_.currentScene() ? runtime_.currentScene()->name() : "";
        } else if (name == "tap") {
            std::string error;
            GameObject* target =
                FindTarget(runtime_, Require(cmd, "target").get<std::string>(), &error);
            if (!target)
                throw Failure{error};
            // A tap that nothing took still answers ok; "clicked" tells the two cases apart.
            const bool clicked = TapAt(runtime_, CenterOf(*target), frameTime_);
            answer = Ok();
            answer["clicked"] = clicked;
        } else if (name == "pointer") {
            const Vector2 from = PointOf(Require(cmd, "from"), "from");
            const Vector2 to = PointOf(Require(cmd, "to"), "to");
            const double seconds = SecondsOf(cmd, "seconds", 0.2, kMaxSwipeSeconds);
            Swipe(runtime_, from, to, static_cast<float>(seconds), frameTime_);
            answer = Ok();
        } else if (name == "text") {
            TypeText(runtime_, Require(cmd, "text").get<std::string>(), frameTime_);
            answer = Ok();
        } else if (name == "key") {
            Key key{};
            const std::string keyName = Require(cmd, "key").get<std::string>();
            if (!KeyFromName(keyName, key))
                throw Failure{"unknown key " + keyName};
            PressKey(runtime_, key, frameTime_);
            answer = Ok();
        } else if (name == "advance") {
            // SecondsOf would quietly fall back to 0 for an absent field, so this call makes
            // "seconds" mandatory.
            Require(cmd, "seconds");
            const double seconds = SecondsOf(cmd, "seconds", 0.0, kMaxRunSeconds);
            // The small margin keeps rounding in the summed frame times from costing an extra
            // frame. With steps of 0.05, advancing 0.1 takes two frames even if the sum lands just
            // short of 0.1.
            const double end = runtime_.clock().time + seconds - Clock::kEpsilon;
            while (runtime_.clock().time < end && !runtime_.quitRequested())
                step();
            answer = Ok();
            answer["time"] = runtime_.clock().time;
        } else if (name == "until") {
            // The first of scene, exists, asset and log that is present decides; the others are
            // then ignored.
            if (cmd.contains("scene")) {
                const std::string scene = cmd["scene"].get<std::string>();
                answer = until([&] {
                    return runtime_.currentScene() && runtime_.currentScene()->name() == scene;
                });
            } else if (cmd.contains("exists")) {
                const std::string target = cmd["exists"].get<std::string>();
                // A bare name shared by two active objects counts as not found, so the wait goes
                // on until exactly one is left.
                answer = until([&] { return FindTarget(runtime_, target) != nullptr; });
            } else if (cmd.contains("asset")) {
                const std::string type = cmd["asset"].get<std::string>();
                const std::string field = Require(cmd, "field").get<std::string>();
                const Json expected = Require(cmd, "equals");
                // An unknown asset fails at once instead of waiting for the whole timeout.
                if (!runtime_.DataAssetJson(type))
                    throw Failure{"no data asset " + type};
                // The asset is serialised and parsed anew for each test, since frames may change
                // it. A field that is absent counts as not equal.
                answer = until([&] {
                    const auto text = runtime_.DataAssetJson(type);
                    const auto value = json::Parse(*text);
                    return value && value->is_object() && value->contains(field) &&
                           (*value)[field] == expected;
                });
            } else if (cmd.contains("log")) {
                const std::string text = cmd["log"].get<std::string>();
                const std::size_t since = SerialOf(cmd, "since");
                answer = until([&] { return Log::Contains(text, since); });
            } else {
                throw Failure{"until needs scene, exists, asset or log"};
            }
        } else if (name == "state") {
            const std::string type = Require(cmd, "asset").get<std::string>();
            const auto text = runtime_.DataAssetJson(type);
            if (!text)
                throw Failure{"no data asset " + type};
            answer = Ok();
            // Text that does not parse is answered as null rather than as an error.
            answer["state"] = json::Parse(*text).value_or(Json());
        } else if (name == "prefs") {
            answer = Ok();
            answer["prefs"] = json::Parse(runtime_.preferences().ToJson()).value_or(Json());
        } else if (name == "tree") {
            Json objects = Json::array();
            runtime_.ForEachObject([&](GameObject& o) {
                // Inactive objects are left out, in line with the search by bare name, which skips
                // them too.
                if (o.activeInHierarchy())
                    objects.push_back(ObjectJson(o));
            });
            answer = Ok();
            answer["scene"] = runtime_.currentScene() ? runtime_.currentScene()->name() : "";
            answer["objects"] = std::move(objects);
        } else if (name == "files") {
            answer = Ok();
            answer["files"] = runtime_.dataDirectory().List();
        } else if (name == "screenshot") {
            const std::string path = Require(cmd, "path").get<std::string>();
            // Draws first, so that the picture shows the state at this command.
            runtime_.DrawNow();
            if (!runtime_.renderer().SaveScreenshot(path))
                throw Failure{"can not write " + path};
            answer = Ok();
            answer["path"] = path;
        } else if (name == "date") {
            // A fixed local date for the game ("YYYY-MM-DD"), or the device's clock
            // again with "local".
            const Json& value = Require(cmd, "date");
            if (!value.is_string())
                throw Failure{"\"date\" must be a string"};
            const std::string text = value.get<std::string>();
            if (text == "local") {
                runtime_.SetToday(std::nullopt);
            } else {
                // Parsed before the day is set, so a bad date leaves the current one in place.
                const auto day = calendar::ParseIsoDay(text);
                if (!day)
                    throw Failure{"\"date\" is YYYY-MM-DD (a real date, years " +
                                  std::to_string(calendar::kMinYear) + "-" +
                                  std::to_string(calendar::kMaxYear) + ") or \"local\""};
                runtime_.SetToday(*day);
            }
            answer = Ok();
            // Read back from the runtime, so "local" is answered with the actual day.
            answer["date"] = calendar::FormatIsoDay(runtime_.today());
        } else if (name == "quit") {
            // Only marks the end: this answer is still written, and Run stops before it reads
            // another line.
            done_ = true;
            answer = Ok();
        } else {
            throw Failure{"unknown command " + name};
        }
        // Each successful answer names the scene it ended in, empty when there is none. For "load"
        // and "tree" this rewrites the same key.
        answer["scene"] = runtime_.currentScene() ? runtime_.currentScene()->name() : "";
    } catch (const Failure& f) {
        answer = Json{{"ok", false}, {"error", f.message}};
    } catch (const std::exception& e) {
        answer = Json{{"ok", false}, {"error", std::string("bad command: ") + e.what()}};
    }
    // The game may also ask to quit by itself during a frame, which ends the session as well, even
    // after a failed command.
    if (runtime_.quitRequested())
        done_ = true;
    // Compact output escapes line breaks, so an answer stays on one line. Invalid UTF-8, for
    // instance in an echoed name, is replaced, where the default handler would throw outside the
    // try block.
    return answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Returns 1 if at least one command failed, otherwise 0. A failure does not stop the commands
// after it, and blank lines get no answer.
int AutomationDriver::Run(std::istream& in, std::ostream& out) {
    int status = 0;
    std::string line;
    while (!done_ && std::getline(in, line)) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const std::string answer = Handle(line);
        // Relies on "ok" being the first key, which ordered_json keeps in insertion order, and on
        // the output having no spaces.
        if (answer.rfind("{\"ok\":false", 0) == 0)
            status = 1;
        // Flushed each time, because the other side may wait for this answer before it sends the
        // next command.
        out << answer << '\n' << std::flush;
    }
    return status;
}

}  // namespace engine
