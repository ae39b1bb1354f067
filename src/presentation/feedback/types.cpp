/*
 * Adds the feedback types to the engine's registry. The assets and the dispatcher go in first,
 * then the managers, grouped with the data classes of their effects, and last the types that bring
 * no data class with them.
 */
#include "presentation/feedback/types.h"

#include "presentation/feedback/button_feedback.h"
#include "presentation/feedback/do_sequence.h"
#include "presentation/feedback/effects/fov.h"
#include "presentation/feedback/effects/particle_effects.h"
#include "presentation/feedback/effects/post_process_manager.h"
#include "presentation/feedback/effects/screenshake.h"
#include "presentation/feedback/effects/slow_motion_manager.h"
#include "presentation/feedback/effects/vibration.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "presentation/feedback/feedbacks.h"

namespace vaultrix {

void RegisterFeedbackTypes(engine::TypeRegistry& types) {
  types.Add<Feedbacks>().Add<FeedbackObject>().Add<FeedbackDispatcher>();
  // One manager is registered for four kinds of post-processing data, while field of view,
  // particles, screen shake and vibration have one kind each.
  types.Add<PostProcessManager>()
      .Add<BloomData>()
      .Add<ChromaticAberrationData>()
      .Add<ColorAdjustmentsData>()
      .Add<VignetteData>();
  types.Add<FOVManager>().Add<FOVData>();
  types.Add<ParticleEffectsManager>().Add<ParticleEffectsData>();
  types.Add<ScreenshakeManager>().Add<ScreenshakeData>();
  types.Add<VibrationManager>().Add<VibrationData>();
  types.Add<SlowMotionManager>().Add<DOSequence>().Add<ButtonFeedback>();
}

}  // namespace vaultrix
