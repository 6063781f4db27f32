#pragma once
// The runtime: clock, routines, scenes, input, data directory, preferences,
// packaged assets and the drawing and sound backends. One per run of the game
// (tests make their own). Frame order, each Frame():
//   1. input is taken (the backend or the test filled it); asset requests made
//      earlier complete; pointer events reach the widgets, then the keyboard
//      focus keys (KeyboardFocus) and the back key;
//   2. as many fixed steps as the elapsed time needs: FixedUpdate hooks, the
//      physics step, routines waiting for a fixed step; then interpolated
//      bodies show their rotation at the share of a step left over;
//   3. Start hooks of components that have not started, then Update hooks;
//   4. routines due this frame;
//   5. the frame is drawn;
//   6. deferred destroys that are due, then a requested scene load.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Assets.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Preferences.h"
#include "engine/RuntimeConfig.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/audio/AudioDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

class EventSystem;
class KeyboardFocus;
class PageButtons;

/// How a screen reader is to say an announcement: after what it is saying, or at once.
enum class Politeness { Polite, Assertive };

struct Announcement {
    std::string text;
    Politeness politeness = Politeness::Polite;
};

/// Builds a scene's objects.
using SceneBuilder = std::function<void(Scene&)>;
/// Fills a freshly created root object of an instance (adds components, children).
using Template = std::function<void(GameObject&)>;

/// Progress of an asynchronous scene load.
struct AsyncOperation {
    std::string sceneName;
    float progress = 0;                ///< rises to 0.9, then 1 when the scene is loaded
    bool allowSceneActivation = true;  ///< while false, progress stops at 0.9
    bool isDone = false;
};

class Runtime {
public:
    /// `renderer` and `audio` may be null (null backends are made then).
    Runtime(RuntimeConfig config, std::unique_ptr<Renderer> renderer = nullptr,
            std::unique_ptr<AudioDevice> audio = nullptr);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // --- frame ---
    /// Advances the game by `dt` seconds: one frame in the order above.
    void Frame(float dt);
    const Clock& clock() const { return clock_; }
    Scheduler& scheduler() { return scheduler_; }
    InputState& input() { return input_; }
    EventSystem& events() { return *events_; }
    KeyboardFocus& keyboardFocus() { return *keyboardFocus_; }
    /// The buttons offered to a page around the game (refreshed at the end of a
    /// frame, every PageButtons::REFRESH_SECONDS, while published).
    PageButtons& pageButtons() { return *pageButtons_; }

    // --- scenes ---
    void RegisterScene(std::string name, SceneBuilder builder);
    bool HasScene(std::string_view name) const;
    /// Replaces the current scene at the end of the frame. An unregistered name
    /// logs an error and changes nothing.
    void LoadScene(std::string_view name);
    /// Loads over a few frames; see AsyncOperation. An unregistered name logs an
    /// error and returns an operation that never completes.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    /// Builds the named scene at once (start-up, tests). False when unknown.
    bool LoadSceneNow(std::string_view name);
    Scene* currentScene() const { return current_.get(); }
    /// Counts the scenes built in this run (a new screen, even of the same name).
    std::size_t sceneSerial() const { return sceneSerial_; }
    /// A change to a scene that is not registered: logged, and passed to the
    /// handler (the game tells the player). The current scene stays.
    void SceneUnavailable(std::string_view name);
    void SetSceneUnavailableHandler(std::function<void(const std::string&)> handler);
    /// What a screen reader says when the scene `name` is built (nothing: no title).
    void SetSceneTitle(std::string name, std::string title);
    /// The scene of objects kept across loads.
    Scene& persistentScene() { return *persistent_; }
    /// Keeps a root object (and its subtree) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // --- objects ---
    /// Creates a root object in the current scene (or the persistent one when no
    /// scene is loaded).
    GameObject& CreateObject(std::string name);
    /// Builds a fresh instance: a root named `name` under `parent` (nullptr: scene
    /// root) filled by `tmpl`, placed at world `position`. Its Awake/OnEnable run
    /// when the template has returned.
    GameObject& Instantiate(const Template& tmpl, std::string name, GameObject* parent,
                            Vector3 position);
    /// Destroys the object and its subtree at the end of the frame in which
    /// `delay` seconds have passed.
    void Destroy(GameObject& object, float delay = 0);
    /// Object by path in the current scene, then in the persistent scene.
    GameObject* Find(std::string_view path) const;
    /// Every object in the current and persistent scenes, depth first, in order.
    void ForEachObject(const std::function<void(GameObject&)>& visit) const;

    /// Runs `build` with hooks held back; Awake/OnEnable of everything created
    /// inside run when it returns (nested calls flush at the outermost).
    void Build(const std::function<void()>& build);

    // --- services ---
    const DataDirectory& dataDirectory() const { return dataDir_; }
    Preferences& preferences() { return *prefs_; }
    Assets& assets() { return assets_; }
    Renderer& renderer() { return *renderer_; }
    AudioDevice& audio() { return *audio_; }
    int ScreenWidth() const { return config_.screenWidth; }
    int ScreenHeight() const { return config_.screenHeight; }
    const std::string& version() const { return config_.version; }
    const std::string& identifier() const { return config_.identifier; }

    /// Opens a link with the platform's opener (set by the backend); recorded.
    /// False when the address is empty or the opener could not open it (without
    /// an opener, as headless, the link is only recorded: true).
    bool OpenURL(const std::string& url);
    /// `opener` answers whether the link was opened.
    void SetUrlOpener(std::function<bool(const std::string&)> opener);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    /// Tells started, active and enabled components that the application is
    /// interrupted (true) or back (false), once per change: a second pause without
    /// a resume between them does nothing.
    void ApplicationPause(bool paused);
    bool applicationPaused() const { return applicationPaused_; }
    /// Hands a text to the platform's sharer (the clipboard, or a share sheet);
    /// recorded. Empty texts are ignored.
    void ShareText(const std::string& text);
    void SetTextSharer(std::function<void(const std::string&)> sharer);
    const std::vector<std::string>& sharedTexts() const { return sharedTexts_; }

    /// Tells the player in words what changed on screen, for a screen reader: the
    /// platform's announcer says it (a browser page's live region); kept in
    /// announcements(). Empty texts are ignored.
    void Announce(std::string text, Politeness politeness = Politeness::Polite);
    void SetAnnouncer(std::function<void(const Announcement&)> announcer);
    /// The last kKeptAnnouncements announcements, oldest first.
    static constexpr std::size_t kKeptAnnouncements = 64;
    const std::vector<Announcement>& announcements() const { return announcements_; }

    /// Today as days since 1970-01-01 (engine/Calendar.h): the device's local date,
    /// or the day set by SetToday (the automation driver and tests).
    int today() const;
    /// Fixes today's date; nothing: the device's clock again.
    void SetToday(std::optional<int> day) { todayOverride_ = day; }

    /// Asks the application to end after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Shared data assets by type name, as JSON (for the automation driver).
    void RegisterDataAsset(std::string typeName, std::function<std::string()> toJson);
    std::optional<std::string> DataAssetJson(std::string_view typeName) const;

    /// Clear colour of the frame.
    Color background = Color::Rgb(16, 24, 64);
    /// False: frames are not drawn unless DrawNow is called (fast headless runs
    /// that still take screenshots).
    bool drawEveryFrame = true;
    /// Draws the current state into the renderer at once.
    void DrawNow();

    // Internal hooks used by GameObject and Component.
    void NotifyAdded(Component& component);
    void NotifyActivation(GameObject& object, bool nowActive);
    void SetComponentEnabled(Component& component, bool enabled);

private:
    struct PendingDestroy {
        GameObject* object;
        double dueTime;
    };
    void RunHook(Component& c, void (Component::*hook)());
    void Wake(Component& c);
    void Enable(Component& c);
    void Disable(Component& c);
    void DestroyNow(GameObject& object);
    void TearDown(GameObject& object);
    void CollectComponents(std::vector<Component*>& out) const;
    void ApplyDestroys();
    void ApplySceneLoad();
    void BuildScene(const std::string& name);
    void Draw();

    RuntimeConfig config_;
    Clock clock_;
    Scheduler scheduler_{clock_};
    InputState input_;
    DataDirectory dataDir_;
    std::unique_ptr<Preferences> prefs_;
    Assets assets_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<KeyboardFocus> keyboardFocus_;
    std::unique_ptr<PageButtons> pageButtons_;

    std::map<std::string, SceneBuilder, std::less<>> builders_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> persistent_;
    std::optional<std::string> requestedLoad_;
    std::shared_ptr<AsyncOperation> asyncLoad_;

    int buildDepth_ = 0;
    std::vector<Component*> heldBack_;
    std::vector<PendingDestroy> destroys_;
    std::vector<Component*> scratch_;
    double accumulator_ = 0;

    std::function<bool(const std::string&)> urlOpener_;
    std::vector<std::string> openedUrls_;
    std::function<void(const std::string&)> textSharer_;
    std::vector<std::string> sharedTexts_;
    std::function<void(const Announcement&)> announcer_;
    std::vector<Announcement> announcements_;
    std::vector<std::pair<std::string, std::string>> sceneTitles_;  ///< scene, title
    std::optional<int> todayOverride_;
    std::map<std::string, std::function<std::string()>, std::less<>> dataAssets_;
    bool quitRequested_ = false;
    bool applicationPaused_ = false;
    std::size_t sceneSerial_ = 0;
    std::function<void(const std::string&)> sceneUnavailable_;
};

}  // namespace engine
