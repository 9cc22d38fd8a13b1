#pragma once
// The result scene: every slot keeps the base behaviour; it draws nothing and never ends by itself.

#include "talos/SceneController/SceneBase.h"

class CResultScene final : public Talos::SceneController::TaSceneBase {};
