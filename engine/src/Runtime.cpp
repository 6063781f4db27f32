/*
 * Runs the life of scenes, objects and components, and ties input, physics, drawing and host
 * services to one frame loop. Objects live either in the current scene, which a scene load
 * replaces, or in the persistent scene, which lasts as long as the runtime. Destroy, LoadScene and
 * LoadSceneAsync only queue their work; Frame carries it out after the hooks and the drawing, so
 * that component pointers collected for the frame stay valid. Build delays the hooks of new
 * components until the outermost build has ended, and TearDown runs the closing hooks before
 * memory is freed.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <exception>

#include "engine/Calendar.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/audio/Backends.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Backends.h"
#include "engine/ui/BackButton.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/PageButtons.h"

namespace engine {

Runtime::Runtime(RuntimeConfig config, std::unique_ptr<Renderer> renderer,
                 std::unique_ptr<AudioDevice> audio)
    : config_(std::move(config)), dataDir_(config_.dataDir), assets_(config_.assetsDir) {
    // Set before Preferences is made, because loading a damaged file moves and writes files and so
    // may already call the listener.
    if (config_.filesChanged)
        SetFilesChangedListener(config_.filesChanged);
    prefs_ = std::make_unique<Preferences>(dataDir_);
    renderer_ = renderer ? std::move(renderer) : MakeNullRenderer();
    audio_ = audio ? std::move(audio) : MakeNullAudioDevice();
    events_ = std::make_unique<EventSystem>(*this);
    keyboardFocus_ = std::make_unique<KeyboardFocus>(*this);
    pageButtons_ = std::make_unique<PageButtons>(*this);
    persistent_ = std::make_unique<Scene>(*this, "DontDestroyOnLoad");
}

Runtime::~Runtime() {
    // By index: hooks may add roots while the scenes end.
    if (current_) {
        for (std::size_t i = 0; i < current_->roots_.size(); ++i)
            TearDown(*current_->roots_[i]);
        current_.reset();
    }
    for (std::size_t i = 0; i < persistent_->roots_.size(); ++i)
        TearDown(*persistent_->roots_[i]);
    persistent_.reset();
    // The listener is global and would outlive this runtime, so it is cleared if it was set here.
    if (config_.filesChanged)
        SetFilesChangedListener({});
}

// ---------------------------------------------------------------- hooks

void Runtime::RunHook(Component& c, void (Component::*hook)()) {
    try {
        (c.*hook)();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception in ") + c.gameObject().name + ": " + e.what());
    } catch (...) {
        Log::Error("Exception in " + c.gameObject().name);
    }
}

void Runtime::Wake(Component& c) {
    if (c.awoken_)
        return;
    // Set before the hook runs, so that an Awake which leads back here does not run twice.
    c.awoken_ = true;
    RunHook(c, &Component::Awake);
}

void Runtime::Enable(Component& c) {
    // enabledCalled_ pairs the hooks: OnEnable does not run again until Disable has cleared it.
    // The test of destroyed_ stops a component from being enabled again during teardown.
    if (c.enabledCalled_ || !c.enabled_ || !c.owner_->activeInHierarchy() || c.owner_->destroyed_) {
        return;
    }
    c.enabledCalled_ = true;
    RunHook(c, &Component::OnEnable);
}

void Runtime::Disable(Component& c) {
    if (!c.enabledCalled_)
        return;
    c.enabledCalled_ = false;
    RunHook(c, &Component::OnDisable);
}

void Runtime::NotifyAdded(Component& component) {
    // During a build the object is not finished, so the component waits in heldBack_ for the end
    // of Build.
    if (buildDepth_ > 0) {
        heldBack_.push_back(&component);
        return;
    }
    // On an inactive object nothing runs yet; Awake follows when NotifyActivation reports the
    // object active.
    if (!component.owner_->activeInHierarchy())
        return;
    Wake(component);
    Enable(component);
}

void Runtime::NotifyActivation(GameObject& object, bool nowActive) {
    // By index, because a hook may add components to this object and make the vector reallocate.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (nowActive) {
            if (!c.awoken_ && buildDepth_ > 0)
                continue;  // woken when the build ends
            Wake(c);
            Enable(c);
        } else {
            Disable(c);
            scheduler_.StopAll(&c);
        }
    }
}

void Runtime::SetComponentEnabled(Component& component, bool enabled) {
    // Stored first, since Enable reads it. On an inactive object this is all that happens, and the
    // hooks follow on activation.
    component.enabled_ = enabled;
    if (!component.owner_->activeInHierarchy())
        return;
    if (enabled) {
        if (!component.awoken_ && buildDepth_ > 0)
            return;
        Wake(component);
        Enable(component);
    } else {
        // Unlike deactivating the object, this does not stop what the scheduler runs for the
        // component.
        Disable(component);
    }
}

// Builds may nest; only the outermost one wakes the components held back. If `build` throws a
// std::exception, the objects made so far stay and are woken like others.
void Runtime::Build(const std::function<void()>& build) {
    ++buildDepth_;
    try {
        build();
    } catch (const std::exception& e) {
        Log::Error(std::string("Exception while building objects: ") + e.what());
    }
    if (--buildDepth_ > 0)
        return;
    std::vector<Component*> batch;
    // The list is emptied before any hook runs, so a hook that starts another Build fills a fresh
    // list and does not change the batch being walked.
    batch.swap(heldBack_);
    for (Component* c : batch) {
        if (c->owner_->destroyed_ || !c->owner_->activeInHierarchy())
            continue;
        // Awake and OnEnable run as a pair, component by component in the order they were added:
        // the second component's Awake comes after the first one's OnEnable.
        Wake(*c);
        Enable(*c);
    }
}

// ---------------------------------------------------------------- objects

GameObject& Runtime::CreateObject(std::string name) {
    return (current_ ? *current_ : *persistent_).CreateObject(std::move(name));
}

GameObject& Runtime::Instantiate(const Template& tmpl, std::string name, GameObject* parent,
                                 Vector3 position) {
    GameObject* made = nullptr;
    Build([&] {
        GameObject& root =
            parent ? parent->CreateChild(std::move(name)) : CreateObject(std::move(name));
        // Noted before the template runs, so the object can be returned even if the template
        // throws.
        made = &root;
        if (tmpl)
            tmpl(root);
        // Set after the template, overriding a position it chose, but still inside the build, so
        // that Awake already sees the final place.
        root.transform.SetPosition(position);
    });
    return *made;
}

void Runtime::Destroy(GameObject& object, float delay) {
    if (object.destroyed_)
        return;
    // A negative delay counts as 0. With the clock at 10 and a delay of 2 the object goes at the
    // end of the first frame whose time reaches 12. Queueing an object twice is harmless, because
    // DestroyNow removes all its entries.
    destroys_.push_back(PendingDestroy{&object, clock_.time + std::max(0.0f, delay)});
}

// Moves the whole tree the object belongs to, not just the object, because scenes own their
// objects through their roots.
void Runtime::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_)
        root = root->parent_;
    Scene* from = root->scene_;
    if (!from || from == persistent_.get())
        return;
    auto& roots = from->roots_;
    auto it =
        std::find_if(roots.begin(), roots.end(), [&](const auto& p) { return p.get() == root; });
    if (it == roots.end())
        return;
    // Ownership is taken out before the slot is erased, which would otherwise free the tree. The
    // objects keep their addresses.
    std::unique_ptr<GameObject> moved = std::move(*it);
    roots.erase(it);
    // Every object holds its own scene pointer; one left unchanged would point to a freed scene
    // after the next load.
    const std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = persistent_.get();
        for (auto& child : o.children_)
            setScene(*child);
    };
    setScene(*moved);
    moved->dontDestroyOnLoad_ = true;
    persistent_->roots_.push_back(std::move(moved));
}

GameObject* Runtime::Find(std::string_view path) const {
    // The current scene comes first, so its object hides a persistent one found by the same path.
    if (current_) {
        if (GameObject* found = current_->Find(path))
            return found;
    }
    return persistent_->Find(path);
}

void Runtime::ForEachObject(const std::function<void(GameObject&)>& visit) const {
    const std::function<void(GameObject&)> walk = [&](GameObject& o) {
        if (o.destroyed_)
            return;
        visit(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i)
            walk(*o.children_[i]);
    };
    // Loops go by index so that `visit` may add objects. A destroyed object is skipped with its
    // whole subtree.
    for (std::size_t i = 0; i < persistent_->roots_.size(); ++i)
        walk(*persistent_->roots_[i]);
    if (current_) {
        for (std::size_t i = 0; i < current_->roots_.size(); ++i)
            walk(*current_->roots_[i]);
    }
}

// Runs the closing hooks of a subtree but frees nothing; the caller does that. For a parent with
// one child the order is the parent's OnDisable, the child's OnDisable, the child's OnDestroy,
// then the parent's OnDestroy.
void Runtime::TearDown(GameObject& object) {
    if (object.destroyed_)
        return;
    // Marked first, so that a hook which leads back to this object finds nothing left to do.
    object.destroyed_ = true;
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        Disable(*object.components_[i]);
    for (std::size_t i = 0; i < object.children_.size(); ++i)
        TearDown(*object.children_[i]);
    // Callbacks made with Bind are dropped from here on, also those fired from a
    // sibling's OnDestroy.
    for (std::size_t i = 0; i < object.components_.size(); ++i)
        object.components_[i]->liveness_.reset();
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        scheduler_.StopAll(&c);
        // A component that never woke gets no OnDestroy.
        if (c.awoken_)
            RunHook(c, &Component::OnDestroy);
    }
    events_->Forget(object);
    keyboardFocus_->Forget(object);
    pageButtons_->Forget(object);
}

void Runtime::DestroyNow(GameObject& object) {
    TearDown(object);
    // Pending destroys of anything inside the subtree are void now.
    destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                   [&](const PendingDestroy& d) {
                                       for (GameObject* o = d.object; o; o = o->parent_) {
                                           if (o == &object)
                                               return true;
                                       }
                                       return false;
                                   }),
                    destroys_.end());
    // `object` is a dangling reference once its slot in this list is erased.
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    auto it =
        std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
    if (it != list.end())
        list.erase(it);  // frees the subtree
}

void Runtime::ApplyDestroys() {
    for (std::size_t i = 0; i < destroys_.size();) {
        if (destroys_[i].dueTime <= clock_.time + Clock::kEpsilon) {
            GameObject* object = destroys_[i].object;
            DestroyNow(*object);  // removes entry i (and any inside the subtree)
            // DestroyNow may remove entries anywhere in the list, and OnDestroy hooks may add
            // some, so the search starts over. Each restart has removed at least one entry.
            i = 0;
        } else {
            ++i;
        }
    }
}

// ---------------------------------------------------------------- scenes

void Runtime::RegisterScene(std::string name, SceneBuilder builder) {
    // A second builder under the same name replaces the first.
    builders_[std::move(name)] = std::move(builder);
}

bool Runtime::HasScene(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

void Runtime::SceneUnavailable(std::string_view name) {
    Log::Error("Scene '" + std::string(name) +
               "' couldn't be loaded because it has not been added to the build settings");
    if (sceneUnavailable_)
        sceneUnavailable_(std::string(name));
}

void Runtime::SetSceneUnavailableHandler(std::function<void(const std::string&)> handler) {
    sceneUnavailable_ = std::move(handler);
}

void Runtime::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        SceneUnavailable(name);
        return;
    }
    // Only noted here; ApplySceneLoad acts on it at the end of the frame. A later call in the same
    // frame replaces the name.
    requestedLoad_ = std::string(name);
}

std::shared_ptr<AsyncOperation> Runtime::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    if (!HasScene(name)) {
        SceneUnavailable(name);
        // This operation is not stored, so ApplySceneLoad does not advance it and it does not
        // finish.
        return op;
    }
    asyncLoad_ = op;
    return op;
}

// Replaces the scene before it returns, so hooks of the current scene must not call it: their own
// component would be freed under them.
bool Runtime::LoadSceneNow(std::string_view name) {
    if (!HasScene(name)) {
        SceneUnavailable(name);
        return false;
    }
    // Copied, because `name` may point into an object that is freed with the old scene.
    BuildScene(std::string(name));
    return true;
}

// The name must be registered, since the builder is looked up without a check; the callers test
// HasScene first.
void Runtime::BuildScene(const std::string& name) {
    if (current_) {
        for (std::size_t i = 0; i < current_->roots_.size(); ++i)
            TearDown(*current_->roots_[i]);
        // Entries of the old scene are dropped while its objects can still be read; left in the
        // list, they would point to freed memory. Entries for persistent objects stay.
        destroys_.erase(std::remove_if(destroys_.begin(), destroys_.end(),
                                       [&](const PendingDestroy& d) {
                                           return d.object->scene_ == current_.get();
                                       }),
                        destroys_.end());
        current_.reset();
    }
    current_ = std::make_unique<Scene>(*this, name);
    ++sceneSerial_;
    Log::Info("Scene " + name);
    const SceneBuilder& builder = builders_.find(name)->second;
    // The hooks run once the whole scene is built, so an Awake can find objects made after its
    // own.
    Build([&] { builder(*current_); });
    for (const auto& [scene, title] : sceneTitles_) {
        if (scene == name)
            Announce(title);
    }
}

void Runtime::SetSceneTitle(std::string name, std::string title) {
    // An existing entry is changed in place, which keeps one title per scene and so one
    // announcement per load.
    for (auto& [scene, known] : sceneTitles_) {
        if (scene == name) {
            known = std::move(title);
            return;
        }
    }
    sceneTitles_.emplace_back(std::move(name), std::move(title));
}

void Runtime::ApplySceneLoad() {
    if (asyncLoad_ && !asyncLoad_->isDone) {
        auto op = asyncLoad_;
        // Progress counts frames, not work done. From 0 it goes 0.3, 0.6, 0.9, so the scene is
        // built on the third frame at the earliest, and it waits at 0.9 while allowSceneActivation
        // is false.
        op->progress = std::min(0.9f, op->progress + 0.3f);
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            // Both requests are cleared before the build, so that a load asked for by a hook of
            // the new scene is kept for the next frame. A plain request pending at this moment is
            // dropped.
            asyncLoad_.reset();
            requestedLoad_.reset();
            BuildScene(op->sceneName);
            op->progress = 1;
            op->isDone = true;
            return;
        }
    }
    if (requestedLoad_) {
        const std::string name = *requestedLoad_;
        requestedLoad_.reset();
        // A plain load overtakes an asynchronous one that is not ready; that operation is
        // abandoned and its isDone stays false.
        asyncLoad_.reset();
        BuildScene(name);
    }
}

// ---------------------------------------------------------------- frame

namespace {
// Enabled, awoken components of an active subtree, depth first.
void CollectActive(const GameObject& o, std::vector<Component*>& out) {
    // Testing each level on the way down leaves out everything below an inactive object, whatever
    // its own flag says.
    if (!o.activeSelf() || o.IsDestroyed())
        return;
    for (const auto& c : o.components()) {
        if (c->enabled() && c->awoken())
            out.push_back(c.get());
    }
    for (const auto& child : o.children())
        CollectActive(*child, out);
}
}  // namespace

// The result is a snapshot: components added later are missing, and the pointers hold only until
// an object is freed.
void Runtime::CollectComponents(std::vector<Component*>& out) const {
    out.clear();
    for (const auto& root : persistent_->roots_)
        CollectActive(*root, out);
    if (current_) {
        for (const auto& root : current_->roots_)
            CollectActive(*root, out);
    }
}

void Runtime::ApplicationPause(bool paused) {
    // Repeated calls with the same state are ignored, so the components see only real changes.
    if (paused == applicationPaused_)
        return;
    applicationPaused_ = paused;
    // A list of its own, so that a call from inside a hook does not disturb scratch_ while Frame
    // walks it.
    std::vector<Component*> components;
    CollectComponents(components);
    for (Component* c : components) {
        // Tested again for each component, because an earlier callback may have disabled it.
        if (!c->started_ || !c->isActiveAndEnabled())
            continue;
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            Log::Error(std::string("Exception in ") + c->gameObject().name + ": " + e.what());
        } catch (...) {
            Log::Error("Exception in " + c->gameObject().name);
        }
    }
}

// The order matters: clock, input, fixed steps, Start, Update, scheduler, drawing, and only then
// destroys and scene loads, which free memory.
void Runtime::Frame(float dt) {
    ++clock_.frameCount;
    clock_.deltaTime = dt;
    clock_.time += dt;

    assets_.CompletePending();
    events_->Process(input_);
    keyboardFocus_->Process(input_);
    if (input_.KeyDown(Key::Escape))
        BackButton::PressTopmost(*this);

    accumulator_ += dt;
    // Time is spent in whole steps and the rest is carried over. With a step of 0.02 and dt 0.05,
    // two steps run and 0.01 stays. The epsilon lets a step through that rounding left just short.
    while (accumulator_ + Clock::kEpsilon >= clock_.fixedDeltaTime) {
        accumulator_ -= clock_.fixedDeltaTime;
        ++clock_.fixedStepCount;
        clock_.fixedTime += clock_.fixedDeltaTime;
        CollectComponents(scratch_);
        for (Component* c : scratch_) {
            // A component that has not had Start yet gets no FixedUpdate; its first one comes in a
            // later frame.
            if (c->started_ && c->isActiveAndEnabled())
                RunHook(*c, &Component::FixedUpdate);
        }
        if (persistent_->HasPhysics())
            persistent_->physics().Step(clock_.fixedDeltaTime);
        if (current_ && current_->HasPhysics())
            current_->physics().Step(clock_.fixedDeltaTime);
        scheduler_.RunFixedStep();
    }
    // The part of a step not yet simulated, 0.01 / 0.02 = 0.5 in that example, with which physics
    // blends positions for drawing.
    const float betweenSteps = static_cast<float>(accumulator_) / clock_.fixedDeltaTime;
    if (persistent_->HasPhysics())
        persistent_->physics().Interpolate(betweenSteps);
    if (current_ && current_->HasPhysics())
        current_->physics().Interpolate(betweenSteps);

    CollectComponents(scratch_);
    // Start runs for all new components before the first Update, so an Update can rely on its
    // neighbours having started. started_ is set before the hook, so a Start that throws is not
    // repeated.
    for (Component* c : scratch_) {
        if (!c->started_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            RunHook(*c, &Component::Start);
        }
    }
    for (Component* c : scratch_) {
        if (c->started_ && c->isActiveAndEnabled())
            RunHook(*c, &Component::Update);
    }

    scheduler_.RunFrame();
    Draw();
    ApplyDestroys();
    ApplySceneLoad();
    pageButtons_->RefreshWhenDue(clock_.time);
    // Comes last, so that key presses stay visible to every hook of this frame.
    input_.EndFrame();
}

void Runtime::Draw() {
    if (!drawEveryFrame || !renderer_->Draws())
        return;
    DrawNow();
}

// Unlike Draw this ignores drawEveryFrame, so a host that has turned that off can still ask for a
// picture.
void Runtime::DrawNow() {
    if (!renderer_->Draws())
        return;
    renderer_->BeginFrame(background);
    events_->Draw(*renderer_);
    keyboardFocus_->Draw(*renderer_);
    renderer_->EndFrame();
}

// ---------------------------------------------------------------- services

bool Runtime::OpenURL(const std::string& url) {
    if (url.empty())
        return false;
    // Recorded even when no opener is set; the call then returns true.
    openedUrls_.push_back(url);
    Log::Info("Open " + url);
    return !urlOpener_ || urlOpener_(url);
}

void Runtime::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    urlOpener_ = std::move(opener);
}

void Runtime::ShareText(const std::string& text) {
    if (text.empty())
        return;
    sharedTexts_.push_back(text);
    if (textSharer_)
        textSharer_(text);
}

void Runtime::SetTextSharer(std::function<void(const std::string&)> sharer) {
    textSharer_ = std::move(sharer);
}

void Runtime::Announce(std::string text, Politeness politeness) {
    if (text.empty())
        return;
    // Only the latest kKeptAnnouncements are kept; the oldest makes room.
    if (announcements_.size() == kKeptAnnouncements)
        announcements_.erase(announcements_.begin());
    announcements_.push_back({std::move(text), politeness});
    // The announcer gets a reference into the list, good only until the next Announce.
    if (announcer_)
        announcer_(announcements_.back());
}

void Runtime::SetAnnouncer(std::function<void(const Announcement&)> announcer) {
    announcer_ = std::move(announcer);
}

int Runtime::today() const {
    return todayOverride_ ? *todayOverride_ : calendar::LocalToday();
}

void Runtime::RegisterDataAsset(std::string typeName, std::function<std::string()> toJson) {
    dataAssets_[std::move(typeName)] = std::move(toJson);
}

std::optional<std::string> Runtime::DataAssetJson(std::string_view typeName) const {
    const auto it = dataAssets_.find(typeName);
    if (it == dataAssets_.end())
        return std::nullopt;
    // The text is made anew on each call, so it shows the asset as it is now.
    return it->second();
}

}  // namespace engine
