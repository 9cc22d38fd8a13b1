#pragma once
// Chief header of the engine namespace SceneController.
#include "talos/SceneController/SceneBase.h"
#include "talos/SceneController/SceneController.h"
