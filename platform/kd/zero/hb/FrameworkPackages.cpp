// The framework's own host classes. Their packages are registered when this library is loaded.
#include "hobj/factory/Method.h"
#include "kd/zero/ModelImpl.h"
#include "kd/zero/hb/CollectionObjects.h"
#include "kd/zero/hb/EmptyParentPackage.h"
#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/KD0WrapperInfo.h"

namespace kd::zero::hb {
namespace {

using namespace hobj::factory;

/// Its object holds the model: when the last handle goes, the elements die.
struct ModelWrapper final : HandleClassInfo {
  ModelWrapper() : HandleClassInfo(kModelClass) {}

  void defineMembers(hobj::HCSClass& hostClass, const hobj::HCSClient*) override {
    hostClass.addMethod(impl::MethodImpl::overMemberFunction(
        getName(), {}, {.outputType = getFullName()},
        [](Inputs) { return announceModel(Model::create()); }));
  }

  void releaseBinding(void* instance) const noexcept override {
    static_cast<Model::Impl*>(instance)->removeRef();
  }
};

/// Its objects can only be compared, and given as the "MetaClass" of an initialiser.
struct MetaClassWrapper final : HandleClassInfo {
  MetaClassWrapper() : HandleClassInfo(kMetaClassClass) {}

  void defineMembers(hobj::HCSClass&, const hobj::HCSClient*) override {}

  /// Meta elements are not counted.
  void releaseBinding(void*) const noexcept override {}
};

struct ZeroPackage final : EmptyParentPackage {
  ZeroPackage() : EmptyParentPackage("kd.zero") {}

  void initializePackage(hobj::HCSPackage* package) override {
    package->addClass(std::make_unique<ModelWrapper>());
    package->addClass(std::make_unique<KD0WrapperInfo>(ModelElement::metaClass()));
    addCollectionClasses(*package);
  }
};

struct MetaPackage final : EmptyParentPackage {
  MetaPackage() : EmptyParentPackage("kd.zero.meta") {}

  void initializePackage(hobj::HCSPackage* package) override {
    package->addClass(std::make_unique<MetaClassWrapper>());
  }
};

[[gnu::constructor]] void registerFrameworkPackages() {
  EmptyParentPackage::registerPackage(std::make_unique<ZeroPackage>());
  EmptyParentPackage::registerPackage(std::make_unique<MetaPackage>());
}

}  // namespace
}  // namespace kd::zero::hb
