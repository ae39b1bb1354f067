#include "engine/engine.h"

#include "engine/animation/figure.h"
#include "engine/animation/types.h"
#include "engine/content/app_settings.h"
#include "engine/content/assets.h"
#include "engine/content/templates.h"
#include "engine/content/type_registry.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/types.h"
#include "engine/physics/physics.h"
#include "engine/physics/types.h"
#include "engine/picture/picture.h"
#include "engine/picture/types.h"
#include "engine/scene/component_calls.h"
#include "engine/scene/layers.h"
#include "engine/scene/routines.h"
#include "engine/scene/scenes.h"
#include "engine/services/services.h"
#include "engine/tween/tweens.h"
#include "engine/tween/types.h"
#include "engine/ui/interface.h"
#include "engine/ui/types.h"

namespace engine {

Engine::Engine(EngineOptions options, const Clock& clock)
    : options_(std::move(options)),
      log_(options_.logSink),
      time_(clock),
      random_(options_.seed),
      effectsRandom_(~options_.seed) {
  types_ = std::make_unique<TypeRegistry>();
  RegisterTweenTypes(*types_);
  RegisterPhysicsTypes(*types_);
  RegisterPictureTypes(*types_);
  RegisterUiTypes(*types_);
  RegisterAnimationTypes(*types_);
  RegisterParticleTypes(*types_);
  if (options_.registerTypes) options_.registerTypes(*types_);

  app_ = std::make_unique<AppSettings>();
  ReadValue(content().Parse("app.json")->root(), *app_, {*this, nullptr});
  OverrideFromEnvironment(*app_);
  layers_ = std::make_unique<Layers>(app_->layers);

  services_ =
      std::make_unique<Services>(options_.dataFolder, options_.culture, options_.haptics, log_);
  picture_ = std::make_unique<Picture>(*this);
  routines_ = std::make_unique<Routines>(time_);
  tweens_ = std::make_unique<Tweens>(time_, log_, effectsRandom_);
  physics_ = std::make_unique<Physics>();
  ui_ = std::make_unique<Interface>(*this);
  figures_ = std::make_unique<Figures>();
  particles_ = std::make_unique<Particles>();
  componentCalls_ = std::make_unique<ComponentCalls>();

  LoadContent();
}

Engine::~Engine() {
  scenes_->CloseAll();
  assets_->DisableAll();
}

void Engine::LoadContent() {
  assets_ = std::make_unique<Assets>(*this);
  templates_ = std::make_unique<Templates>(*this);
  scenes_ = std::make_unique<Scenes>(*this);

  scenes_->ListBuildScenes();
  templates_->Declare();
  assets_->Load();
  templates_->BuildAll();
  assets_->EnableAll();
}

SettingsStore& Engine::settings() { return services_->settings; }
DataFiles& Engine::files() { return services_->files; }
HttpClient& Engine::http() { return services_->http; }
SaveStore& Engine::saveStore() { return services_->saveStore; }
const Culture& Engine::culture() const { return services_->culture; }
Device& Engine::device() { return services_->device; }
Haptics& Engine::haptics() { return *services_->haptics; }
DesignAnalytics& Engine::designAnalytics() { return services_->analytics; }
PublisherAnalytics& Engine::publisherAnalytics() { return services_->analytics; }

void Engine::Start() { scenes_->OpenStartScene(); }

void Engine::RunFrame(const std::function<void()>& draw) {
  time_.BeginFrame();
  picture_->BeginFrame();
  http().Poll();
  input_.BeginFrame();
  ui_->Update();
  if (scenes_->Advance()) routines_->Run(RoutinePhase::AfterSceneChange);
  componentCalls_->RunFirstFrames();
  RunPhysicsSteps();
  componentCalls_->RunFrame();
  routines_->Run(RoutinePhase::Frame);
  tweens_->Update(TweenPhase::Frame);
  tweens_->Update(TweenPhase::Late);
  figures_->Advance(time_.delta());
  particles_->Advance();
  if (draw) draw();
  routines_->Run(RoutinePhase::EndOfFrame);
  scenes_->DestroyMarked();
  settings().EndFrame(time_.real());
}

void Engine::RunPhysicsSteps() {
  while (time_.TakeStep()) {
    const float step = time_.fixedStep();
    physics_->BeginStep();
    componentCalls_->RunPhysicsStep();
    tweens_->Update(TweenPhase::Fixed);
    physics_->Step(step);
  }
  physics_->ShowBodies(time_.stepFraction());
}

void Engine::setFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  if (!focused) {
    ui_->CancelPress();
    input_.ReleaseAll();
  }
  ComponentCalls::TellFocus(scenes_->FindAll<Component>(), focused);
  if (!focused) settings().Flush();
}

}  // namespace engine
