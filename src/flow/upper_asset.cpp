/*
 * Reads an asset reference and checks its class by name, which needs no definition of that class.
 */
#include "flow/upper_asset.h"

#include "engine/core/type_name.h"

namespace vaultrix {

Ref<engine::Asset> ReadUpperAsset(const engine::Node& node, const engine::Reading& reading,
                                  const std::type_info& pointerType) {
  Ref<engine::Asset> asset;
  engine::ReadValue(node, asset, reading);
  std::string className = engine::TypeName(pointerType);
  std::erase(className, '*');
  // An empty reference passes. The names must be equal, so a derived class fails.
  if (asset && asset->typeName() != className) {
    node.Fail(fmt::format("expected an asset of type {}", className));
  }
  return asset;
}

}  // namespace vaultrix
