#pragma once
// Chief header of the engine namespace InputSystem.
#include "talos/InputSystem/DeviceLink.h"
#include "talos/InputSystem/GamePadDevice.h"
#include "talos/InputSystem/GamePadKeyBind.h"
#include "talos/InputSystem/GamePadManager.h"
#include "talos/InputSystem/InputDevice.h"
#include "talos/InputSystem/InputSystem.h"
#include "talos/InputSystem/KeyboardDevice.h"
#include "talos/InputSystem/MouseDevice.h"
#include "talos/InputSystem/VirtualKey.h"
