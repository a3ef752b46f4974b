#include "TSdlPads.h"
#include "TForm.h"
#include <SDL.h>
#include <fcntl.h>

namespace {

TPadButton PadButton(uint8_t button)
{
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return pbA;
    case SDL_CONTROLLER_BUTTON_B: return pbB;
    case SDL_CONTROLLER_BUTTON_X: return pbX;
    case SDL_CONTROLLER_BUTTON_Y: return pbY;
    case SDL_CONTROLLER_BUTTON_BACK: return pbBack;
    case SDL_CONTROLLER_BUTTON_START: return pbStart;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return pbLeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return pbRightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return pbDpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return pbDpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return pbDpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return pbDpadRight;
    default: return pbCount;
    }
}

}  // namespace

TSdlPads::TSdlPads(TForm& form)
    : form_(form), keys_([&form](uint16_t key, bool repeat) { form.KeyDown(key, 0, repeat); })
{
    // The buttons are known by their place, so that the bottom one turns on
    // every maker's pad, whatever letter is printed on it.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "0");
    // Starting the subsystem would start SDL's events again after they were
    // lost, and the loop must then end; without pads the game plays on.
    ok_ = SDL_WasInit(SDL_INIT_EVENTS) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    form_.OnKeyPreview = [this](uint16_t key) { keys_.NoteKey(key); };
    // The pads plugged in before the loop started.
    for (int i = 0; ok_ && i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i))
            Open(i);
    // An event of no meaning wakes the loop, whose next pump lets SDL look
    // for new pads.
    if (ok_) {
        const uint32_t wake = SDL_RegisterEvents(1);
        if (wake != uint32_t(-1)) {
            wake_ = wake;
            // The event wakes SDL's own wait, with no pad connected; with
            // one, the loop sleeps in Wait instead.
            watch_ = std::make_unique<TInputDeviceWatch>([wake] {
                SDL_Event e{};
                e.type = wake;
                SDL_PushEvent(&e);
                TPadWait::Wake();
            });
        }
    }
}

TSdlPads::~TSdlPads()
{
    watch_.reset();
    form_.OnKeyPreview = nullptr;
    for (const auto& [id, controller] : controllers_)
        SDL_GameControllerClose(controller);
    if (ok_)
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool TSdlPads::Connected() const { return ok_ && SDL_NumJoysticks() > 0; }

void TSdlPads::Wait(int displayFd, int32_t ms)
{
    if (wait_.Wait(displayFd, ms).Pads)
        Update();
}

void TSdlPads::Update()
{
    if (ok_)
        SDL_GameControllerUpdate();
}

void TSdlPads::Handle(const SDL_Event& e)
{
    if (wake_ && e.type == wake_) {
        Update();
        return;
    }
    switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED:
        Open(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        Close(e.cdevice.which);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (controllers_.count(e.cbutton.which))
            keys_.Button(e.cbutton.which, PadButton(e.cbutton.button), e.cbutton.state == SDL_PRESSED);
        break;
    case SDL_CONTROLLERAXISMOTION:
        if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            const auto c = controllers_.find(e.caxis.which);
            if (c != controllers_.end())
                keys_.Stick(c->first, SDL_GameControllerGetAxis(c->second, SDL_CONTROLLER_AXIS_LEFTX),
                            SDL_GameControllerGetAxis(c->second, SDL_CONTROLLER_AXIS_LEFTY));
        }
        break;
    default:
        break;
    }
}

void TSdlPads::Open(int32_t deviceIndex)
{
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    if (id < 0 || controllers_.count(id))
        return;
    const bool software = SDL_JoystickIsVirtual(deviceIndex);
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c)
        return;
    controllers_[id] = c;
    // The loop sleeps on the pad's device, opened again for that alone; a
    // device that cannot be opened so is read on a timer instead.
    if (!software) {
        const char* path = SDL_JoystickPath(SDL_GameControllerGetJoystick(c));
        wait_.Add(id, path ? open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1);
    }
    // A button pressed as the pad was plugged in, or before the game took
    // it, is that pad's first press; SDL reports only later changes.
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        if (SDL_GameControllerGetButton(c, SDL_GameControllerButton(b)))
            keys_.Button(id, PadButton(uint8_t(b)), true);
    keys_.Stick(id, SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY));
}

void TSdlPads::Close(SDL_JoystickID id)
{
    const auto c = controllers_.find(id);
    if (c == controllers_.end())
        return;
    SDL_GameControllerClose(c->second);
    controllers_.erase(c);
    wait_.Remove(id);
    keys_.Unplug(id);
}
