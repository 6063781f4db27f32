/*
 * Opens the SDL window, picks a renderer for it and turns SDL's events into the engine's
 * InputState. Open fills a shared WindowContext, which MakeRenderer passes on to the drawing side;
 * PollEvents reports back to that side through the context's damage and generation counters.
 * Pointer and finger positions are converted from window or normalized coordinates to canvas units
 * with y pointing up. Connect hooks a Runtime up to the system's links and sharing and, in a
 * browser build, to the page's buttons and announcements.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/ui/PageButtons.h"
#include "platform/WindowTarget.h"
#include "render/RetainedRenderer.h"
#include "render/SdlRenderer.h"

namespace engine {
namespace {

// Several SDL codes may share one engine key, as the Android back button does with Escape. For a
// code not in the table the result is false and key is left unset, so callers must check before
// reading it.
bool MapKey(SDL_Keycode code, Key& key) {
    static constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
        {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_RETURN, Key::Enter},  {SDLK_RETURN2, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},          {SDLK_DOWN, Key::Down},
        {SDLK_DELETE, Key::Delete}, {SDLK_F11, Key::F11},
    };
    for (const auto& [sdl, mapped] : kKeys) {
        if (sdl == code) {
            key = mapped;
            return true;
        }
    }
    return false;
}

Touch* FindTouch(InputState& input, int id) {
    for (Touch& t : input.touches) {
        if (t.fingerId == id)
            return &t;
    }
    return nullptr;
}

/// True for an OpenGL renderer whose driver rasterises on the CPU (Mesa's
/// llvmpipe, softpipe, swrast): a GPU renderer's back buffer is lost at every
/// present, so each frame would copy the whole kept picture on the CPU, where
/// SDL's software renderer draws straight into the window's surface and keeps it.
bool GlOnTheCpu(SDL_Renderer* renderer) {
#ifdef __EMSCRIPTEN__
    (void)renderer;
    // The driver check is skipped in a browser build, which keeps the renderer SDL chose.
    return false;
#else
    // The name prefix covers SDL's OpenGL and OpenGL ES renderers alike. A current context is
    // required because glGetString has no answer without one.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
        std::string_view(info.name).substr(0, 6) != "opengl" || !SDL_GL_GetCurrentContext())
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    // Fetched through SDL at run time, so this code needs neither OpenGL headers nor linking
    // against the library.
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name)
        return false;
    // The driver's name is usually followed by further details, hence a search within the string
    // and not a comparison of the whole.
    const std::string_view driver(reinterpret_cast<const char*>(name));
    for (const std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
        if (driver.find(cpu) != std::string_view::npos)
            return true;
    }
    return false;
#endif
}

}  // namespace

// Returns null when video, window or renderer cannot be had. Each early return drops the only
// reference to context, whose destructor releases whatever had been created by then.
std::unique_ptr<Window> Window::Open(const WindowSettings& settings) {
    auto context = std::make_shared<WindowContext>();
    // Touches arrive as finger events and must not come a second time as mouse events. The hints
    // are set before video starts and before textures exist, since SDL reads some of them only at
    // such moments.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error(std::string("No display: ") + SDL_GetError());
        return nullptr;
    }
    // Set only after success, so that the destructor shuts down video just when it was started
    // here.
    context->videoStarted = true;
    // With high DPI allowed, the renderer's output may have more pixels than the window has units,
    // so the two sizes must not be mixed; see WindowToCanvas.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    context->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!context->window) {
        Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetWindowMinimumSize(context->window, 180, 320);
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (settings.vsync)
        rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
    context->renderer = SDL_CreateRenderer(context->window, -1, rendererFlags);
    // A render driver named through SDL's hint is respected, even if it turns out to draw on the
    // CPU.
    if (context->renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) &&
        GlOnTheCpu(context->renderer)) {
        Log::Info("OpenGL draws on the CPU here: drawing with SDL's software renderer");
        // A window can have only one SDL renderer, so the old one has to go before the software
        // one is created.
        SDL_DestroyRenderer(context->renderer);
        // The window's surface shown as it is, not through a texture drawn by the
        // same CPU-bound OpenGL at every present.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        context->renderer = SDL_CreateRenderer(context->window, -1,
                                               SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    // Reached with null either when the first attempt failed or when the software replacement did.
    // The last attempt no longer asks for acceleration or vsync and leaves the choice to SDL.
    if (!context->renderer) {
        Log::Warning(std::string("No accelerated renderer, drawing in software: ") +
                     SDL_GetError());
        context->renderer = SDL_CreateRenderer(context->window, -1, SDL_RENDERER_TARGETTEXTURE);
    }
    if (!context->renderer) {
        Log::Error(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    // Zeroed first, so that a failed query leaves name null; direct is then false and frames go
    // through a texture, which does not rely on what a present leaves behind.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(context->renderer, &info);
    context->direct =
        !settings.pictureInTexture && info.name && PresentKeepsBackBuffer(info.name, info.flags);
    Log::Info(std::string("Renderer ") + (info.name ? info.name : "?") +
              (context->direct ? ": frames drawn in the window's kept surface"
                               : ": frames drawn in a kept texture"));
    context->canvasWidth = settings.render.width;
    context->canvasHeight = settings.render.height;
    SDL_StartTextInput();
    return std::unique_ptr<Window>(new Window(std::move(context), settings));
}

// Both the flag and the exact name must match; any other renderer is treated as losing its picture
// at a present.
bool PresentKeepsBackBuffer(std::string_view renderer, std::uint32_t flags) {
    return (flags & SDL_RENDERER_SOFTWARE) != 0 && renderer == "software";
}

bool Window::drawsInTexture() const {
    return !context_->direct;
}

Window::Window(std::shared_ptr<WindowContext> context, const WindowSettings& settings)
    : context_(std::move(context)), render_(settings.render) {}

Window::~Window() {
    // Runs before context_ is released, as members are destroyed after this body, so SDL's video
    // is still up at this point.
    SDL_StopTextInput();
}

std::unique_ptr<Renderer> Window::MakeRenderer() {
    return std::make_unique<RetainedRenderer>(
        std::make_unique<SdlRenderer>(std::make_unique<WindowTarget>(context_), render_));
}

void Window::Connect(Runtime& runtime) {
    // The handlers capture nothing of the window, so the runtime may go on calling them after the
    // window is gone.
    runtime.SetUrlOpener([](const std::string& url) { return OpenUrlWithSystem(url); });
    runtime.SetTextSharer([](const std::string& text) { ShareWithSystem(text); });
    ConnectPage(runtime);
}

#ifdef __EMSCRIPTEN__
namespace {

Runtime* g_pageRuntime = nullptr;  // the runtime whose buttons the page presses

// The page (web/vortana-page.js) says the text in its live region and mirrors the
// buttons; texts are passed as data, never as script.
EM_JS(void, vortana_page_announce, (const char* text, int assertive), {
    if (Module.vortanaAnnounce)
        Module.vortanaAnnounce(UTF8ToString(text), assertive != 0);
});
// The set is handed over one button at a time, then published at once.
EM_JS(void, vortana_page_button, (int id, const char* caption, int isDefault, int toggle), {
    (Module.vortanaNextButtons = Module.vortanaNextButtons || []).push({
        id : id,
        caption : UTF8ToString(caption),
        default : isDefault != 0,
        on : toggle < 0 ? undefined : toggle == 1
    });
});
// The list is emptied before the page is told, so a set started from within that call begins
// afresh. With no buttons at all, an empty list is still published, which lets the page remove the
// old ones.
EM_JS(void, vortana_page_buttons_done, (), {
    const list = Module.vortanaNextButtons || [];
    Module.vortanaNextButtons = [];
    if (Module.vortanaButtons)
        Module.vortanaButtons(list);
});

}  // namespace

/// A press of the page's button `id` (PageButtons); 1 when it pressed the game's own.
extern "C" EMSCRIPTEN_KEEPALIVE int vortana_press(int id) {
    // Presses that come before ConnectPage has run find no runtime and return 0.
    return g_pageRuntime && g_pageRuntime->pageButtons().Press(id) ? 1 : 0;
}

void Window::ConnectPage(Runtime& runtime) {
    // There is one page, so the runtime connected last receives its presses.
    g_pageRuntime = &runtime;
    runtime.SetAnnouncer([](const Announcement& a) {
        vortana_page_announce(a.text.c_str(), a.politeness == Politeness::Assertive ? 1 : 0);
    });
    runtime.pageButtons().SetListener([](const std::vector<PageButton>& buttons) {
        for (const PageButton& b : buttons)
            vortana_page_button(b.id, b.caption.c_str(), b.isDefault ? 1 : 0, b.toggle);
        vortana_page_buttons_done();
    });
}
#else
void Window::ConnectPage(Runtime&) {}
#endif

#ifdef __EMSCRIPTEN__
// The share sheet where the browser offers one, else the clipboard. The text is
// passed as data, never as script.
EM_JS(int, vortana_share_text, (const char* text), {
    const value = UTF8ToString(text);
    if (navigator.share) {
        // The promise settles later, after 1 has been returned: that means the text was handed
        // over, not that the user finished sharing. The empty catch keeps a cancelled sheet from
        // surfacing as an unhandled rejection.
        navigator.share({text : value}).catch(function(){});
        return 1;
    }
    if (navigator.clipboard && navigator.clipboard.writeText) {
        navigator.clipboard.writeText(value).catch(function(){});
        return 1;
    }
    return 0;
});
#endif

bool ShareWithSystem(const std::string& text) {
#ifdef __EMSCRIPTEN__
    // A 0 means the page offers neither sharing nor its clipboard, and SDL's clipboard is tried
    // instead.
    if (vortana_share_text(text.c_str()) != 0)
        return true;
#endif
    if (SDL_SetClipboardText(text.c_str()) != 0) {
        Log::Warning(std::string("Could not copy to the clipboard: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool OpenUrlWithSystem(const std::string& url) {
    // A phone store's own scheme has no handler here: its web page instead.
    static constexpr std::string_view kStore = "market://details?id=";
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test. Everything behind the prefix, the id and any parameters after it, is carried
    // over unchanged.
    const std::string target =
        url.rfind(kStore, 0) == 0
            ? "https://play.google.com/store/apps/details?id=" + url.substr(kStore.size())
            : url;
    if (SDL_OpenURL(target.c_str()) != 0) {
        Log::Warning("Could not open " + target + ": " + SDL_GetError());
        return false;
    }
    return true;
}

void Window::SetFullscreen(bool fullscreen) {
    SDL_SetWindowFullscreen(context_->window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::WaitForEvent(int milliseconds) {
    // With a null event SDL leaves the event that ended the wait in the queue, so the next
    // PollEvents still receives it.
    SDL_WaitEventTimeout(nullptr, milliseconds);
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(context_->window) &
            (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

// Maps 0 to 1 across the renderer's output to canvas units, removing the letterbox offset and
// flipping y. With an output 2400 high, a box at y 240 with height 1920 and a canvas 1920 high, y
// 0.25 is pixel 600, 360 below the box's top, and so 1560 from the canvas's bottom. Points on the
// bars are not clamped: y 0 gives 2160.
Vector2 Window::NormalizedToCanvas(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(context_->renderer, &w, &h);
    const SDL_FRect box = Letterbox(w, h, context_->canvasWidth, context_->canvasHeight);
    // An empty box would mean dividing by zero, so the origin is returned instead.
    if (box.w <= 0 || box.h <= 0)
        return {};
    const float cx =
        (x * static_cast<float>(w) - box.x) / box.w * static_cast<float>(context_->canvasWidth);
    const float cy =
        (y * static_cast<float>(h) - box.y) / box.h * static_cast<float>(context_->canvasHeight);
    return {cx, static_cast<float>(context_->canvasHeight) - cy};
}

// Mouse events count in window units, while the letterbox is worked out in output pixels. Dividing
// by the window's size first makes the ratio between the two drop out.
Vector2 Window::WindowToCanvas(float x, float y) const {
    int w = 0, h = 0;
    SDL_GetWindowSize(context_->window, &w, &h);
    if (w <= 0 || h <= 0)
        return {};
    return NormalizedToCanvas(x / static_cast<float>(w), y / static_cast<float>(h));
}

// Gives each SDL finger a small id that stays the same while it is down. Only a finger going down
// may add one; a movement or release of an unknown finger yields -1, which PollEvents ignores.
int Window::TouchId(std::int64_t finger, bool add, InputState& input) {
    for (const auto& [sdlId, id] : fingers_) {
        if (sdlId == finger)
            return id;
    }
    if (!add)
        return -1;
    int id = 0;
    // A touch that ended this frame keeps its id until the frame has seen it end.
    const auto used = [&](int candidate) {
        return FindTouch(input, candidate) != nullptr ||
               std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& f) { return f.second == candidate; });
    };
    // Takes the lowest free number. If fingers 0 and 1 were down and 0 was lifted in this frame, 0
    // has left fingers_ but is still in input.touches, so a new finger gets 2.
    while (used(id))
        ++id;
    fingers_.emplace_back(finger, id);
    return id;
}

// Empties SDL's whole queue into input, going on even after a quit event, and returns false once
// quitting has been requested.
bool Window::PollEvents(InputState& input) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                input.quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        input.quitRequested = true;
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN:
                        visible_ = false;
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_EXPOSED:
                        visible_ = true;
                        // Raising the counter tells the drawing side that what the window shows
                        // may no longer be its last frame.
                        ++context_->damage;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        ++context_->damage;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                visible_ = false;
                input.enteringBackground = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                visible_ = true;
                input.enteringForeground = true;
                ++context_->damage;
                break;
            case SDL_RENDER_DEVICE_RESET:
                // After a device reset the textures themselves are lost, not just the shown
                // picture. WindowTarget compares this number with the one noted at creation and
                // makes its textures again.
                ++context_->generation;
                break;
            case SDL_MOUSEMOTION:
                // Mouse events that SDL derives from touches are dropped, because the finger cases
                // below handle those.
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    break;
                input.pointerPosition =
                    WindowToCanvas(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT)
                    break;
                input.pointerPosition =
                    WindowToCanvas(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // The held state follows the latest event, while the pressed and released flags
                // are only ever raised here. A quick click drained in a single call therefore
                // leaves both flags set and held false, and is not lost.
                input.pointerHeld = down;
                (down ? input.pointerPressed : input.pointerReleased) = true;
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                input.touchSupported = true;
                const bool down = e.type == SDL_FINGERDOWN;
                const int id = TouchId(e.tfinger.fingerId, down, input);
                if (id < 0)
                    break;
                const Vector2 at = NormalizedToCanvas(e.tfinger.x, e.tfinger.y);
                Touch* touch = FindTouch(input, id);
                // A release whose touch is no longer listed still gets an entry, which is marked
                // Ended just below; a mere movement does not bring one back.
                if (!touch) {
                    if (e.type == SDL_FINGERMOTION)
                        break;
                    input.touches.push_back(Touch{id, at, TouchPhase::Began});
                    touch = &input.touches.back();
                }
                touch->position = at;
                if (down) {
                    touch->phase = TouchPhase::Began;
                } else if (e.type == SDL_FINGERUP) {
                    touch->phase = TouchPhase::Ended;
                    // The finger is forgotten at once, since SDL may reuse its id, but its Touch
                    // stays in input with the phase Ended for the game to see.
                    fingers_.erase(std::remove_if(fingers_.begin(), fingers_.end(),
                                                  [&](const auto& f) { return f.second == id; }),
                                   fingers_.end());
                } else if (touch->phase != TouchPhase::Began) {
                    // A touch that has just begun keeps Began when it moves before the frame sees
                    // it, and only its position is updated; otherwise its start would go
                    // unnoticed.
                    touch->phase = TouchPhase::Moved;
                }
                break;
            }
            case SDL_KEYDOWN: {
                Key key;
                if (MapKey(e.key.keysym.sym, key)) {
                    // Shift with Tab becomes a key of its own, so readers of keysDown need not
                    // look at modifiers.
                    if (key == Key::Tab && (e.key.keysym.mod & KMOD_SHIFT) != 0)
                        key = Key::BackTab;
                    input.keysDown.push_back(key);
                }
                break;
            }
            case SDL_TEXTINPUT:
                // Typed characters come as UTF-8 apart from the key events, so layouts and input
                // methods are already applied.
                input.text += e.text.text;
                break;
            default:
                break;
        }
    }
    return !input.quitRequested;
}

}  // namespace engine
