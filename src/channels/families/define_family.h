/*
 * Compiles the channel classes of one value type and registers them by name with the engine.
 * `TAVIK_DEFINE_FAMILY` instantiates the three templates that `TAVIK_DECLARE_FAMILY` declares
 * `extern`, and also `RegisterFamily`, so other files can call that through its bare declaration.
 * The family must be declared before it is defined, because `RegisterFamily` takes its variable
 * class and its name from `Family<T>`.
 */
#pragma once

// Only for the one source file that compiles a family: this is the expensive part.

#include <string>

#include "channels/assets/set.h"
#include "channels/components/channel_components.h"
#include "channels/families/declare_family.h"
#include "channels/references/element_reference.h"
#include "channels/references/set_reference.h"
#include "channels/tooling/contracts.h"
#include "engine/content/type_registry.h"

namespace TavikData {

template <class T>
void RegisterFamily(engine::TypeRegistry& types) {
  using Var = VarOf<T>;
  // These run at compile time for each family, so a class that stops meeting its contract breaks
  // the build here.
  static_assert(ITavikVar<Var, T> && ITavikConst<TavikConst<T>, T> &&
                ITavikMulti<TavikMulti<Var, T>, Var, T> && ITavikDataSet<TavikSet<T>, T>);
  static_assert(ITavikRefWriter<TavikDataRefWriter<T>, T> &&
                ITavikDataMultiRefWriter<TavikDataMultiRefWriter<T>, T> &&
                ITavikSetRefWriter<TavikSetRefWriterBase<T>, T>);

  const auto named = [](std::string_view before, std::string_view after) {
    return fmt::format("{}{}{}", before, Family<T>::kName, after);
  };
  // For `float`, `kName` is "Float", which gives "FloatVar" here and "ReadTavikFloatSet" for the
  // set reader below.
  types.Add<Var>(named("", "Var"));
  types.Add<TavikConst<T>>(named("", "Const"));
  types.Add<TavikMulti<Var, T>>(named("", "Multi"));
  types.Add<TavikSet<T>>(named("", "Set"));
  types.Add<ReadTavikBase<TavikDataRefBase<T>>>(named("ReadTavik", ""));
  types.Add<ReadTavikBase<TavikSetRefBase<T>>>(named("ReadTavik", "Set"));
  types.Add<WriteTavikBase<T, TavikDataRefWriter<T>>>(named("WriteTavik", ""));
  types.Add<WriteSetBase<T, TavikSetRefWriterBase<T>>>(named("WriteTavik", "Set"));
}

}  // namespace TavikData

/// Compiles the family of `T`. Use it outside any namespace.
#define TAVIK_DEFINE_FAMILY(T)                     \
  template class TavikData::TavikVar<T>;           \
  template class TavikData::TavikDataRefBase<T>;   \
  template class TavikData::TavikDataRefWriter<T>; \
  template void TavikData::RegisterFamily<T>(engine::TypeRegistry&)
