#include "PadMap.h"
#include "KeyCodes.h"

TPadAction PadAction(TPadButton button)
{
    switch (button) {
    case pbDpadUp: return {vkUp, 0, true};
    case pbDpadDown: return {vkDown, 0, true};
    case pbDpadLeft: return {vkLeft, 0, true};
    case pbDpadRight: return {vkRight, 0, true};
    case pbA:
    case pbX: return {vkUp, 0, false};
    case pbB:
    case pbY: return {vkSpace, 0, false};
    case pbStart: return {vkReturn, 0, false};
    // A tap pauses and a long hold ends the game; the pad tells them apart.
    case pbBack: return {vkP, 0, false};
    case pbLeftShoulder: return {0, -1, false};
    case pbRightShoulder: return {0, 1, false};
    case pbCount: break;
    }
    return {};
}
