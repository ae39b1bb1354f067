/*
 * Adds the component types of the interface to the registry that it is given: canvases and layout,
 * then graphics, then controls, views and navigation.
 */
#include "engine/ui/types.h"

#include "engine/content/type_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect.h"
#include "engine/ui/view.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& types) {
  types.Add<Canvas>().Add<CanvasGroup>().Add<Rect>().Add<Clip>();
  types.Add<Image>().Add<Label>().Add<Outline>().Add<Shadow>();
  types.Add<Button>().Add<Slider>().Add<View>().Add<Navigation>();
}

}  // namespace engine
