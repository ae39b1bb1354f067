#pragma once

// A family is the fifteen channel classes of one value type. Its header declares it with
// `TAVIK_DECLARE_FAMILY`, and one source file compiles it with `TAVIK_DEFINE_FAMILY`.

#include <string_view>

#include "channels/assets/persistent_variable.h"
#include "channels/references/value_reference.h"

namespace engine {
class TypeRegistry;
}

namespace TavikData {

// The game's code needs none of these, so it doesn't pay for their headers.
template <class T>
class TavikSet;
template <class T>
class TavikDataMultiRef;
template <class T>
class TavikDataMultiRefWriter;
template <class T>
class TavikSetRefBase;
template <class T>
class TavikSetRefWriterBase;
template <class TRef>
class ReadTavikBase;
template <class T, class TRef>
class WriteTavikBase;
template <class T, class TRef>
class WriteSetBase;

/// Lets content name the assets and components of the family of `T`.
template <class T>
void RegisterFamily(engine::TypeRegistry& types);

}  // namespace TavikData

/// Declares `NameVar`, `NameReader`, `NameWriter` and the rest for the value type `T`. Use it
/// outside any namespace. The namespaces are inline, so `TavikData::NameVar` will do.
#define TAVIK_DECLARE_FAMILY(Name, T)                               \
  namespace TavikData {                                             \
  inline namespace Tavik##Name {                                    \
    inline namespace Data {                                         \
    class Name##Var final : public VarBaseFor<T> {                  \
     public:                                                        \
      using Name##Event = Callbacks<T>;                             \
    };                                                              \
    using Name##Const = TavikConst<T>;                              \
    using Name##Multi = TavikMulti<Name##Var, T>;                   \
    using Name##Set = TavikSet<T>;                                  \
    }                                                               \
    using Name##Reader = TavikDataRefBase<T>;                       \
    using Name##Writer = TavikDataRefWriter<T>;                     \
    using Name##MultiReader = TavikDataMultiRef<T>;                 \
    using Name##MultiWriter = TavikDataMultiRefWriter<T>;           \
    using Name##SetReader = TavikSetRefBase<T>;                     \
    using Name##SetWriter = TavikSetRefWriterBase<T>;               \
    inline namespace Components {                                   \
    using ReadTavik##Name = ReadTavikBase<Name##Reader>;            \
    using ReadTavik##Name##Set = ReadTavikBase<Name##SetReader>;    \
    using WriteTavik##Name = WriteTavikBase<T, Name##Writer>;       \
    using WriteTavik##Name##Set = WriteSetBase<T, Name##SetWriter>; \
    }                                                               \
  }                                                                 \
  template <>                                                       \
  struct Family<T> {                                                \
    static constexpr std::string_view kName = #Name;                \
    using Var = Name##Var;                                          \
  };                                                                \
  }                                                                 \
  extern template class TavikData::TavikVar<T>;                     \
  extern template class TavikData::TavikDataRefBase<T>;             \
  extern template class TavikData::TavikDataRefWriter<T>
