/*
 * Supplies the class "int32", whose one method bears the class's own name and is therefore found
 * by `HCSClass::getConstructor`. That constructor takes a value of any class and either returns it
 * as 32-bit integers or raises an error.
 */
#include "hobj/BuiltinPackage.h"

#include "hobj/Class.h"
#include "hobj/Errors.h"
#include "hobj/Package.h"
#include "hobj/factory/ClassInfo.h"
#include "hobj/factory/Method.h"

namespace hobj {
namespace {

constexpr const char* kInt32 = "int32";

// Reads the first input without checking that there is one, so the caller must supply it.
HCSValue toInt32s(factory::Inputs inputs) {
  const HCSValue& input = inputs[0];
  if (input.classID() == qxClassID::Enumeration) return input.underlying();

  std::vector<std::int32_t> numbers;
  // The first element without an exact conversion raises the error, so no partial result is
  // returned. An empty input gives an empty result.
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto number = input.exactly<std::int32_t>(i);
    if (!number) {
      qxErrMsgId(component_KORVA::catalog_class::key_ValueDoesNotFit(input.className(), kInt32));
    }
    numbers.push_back(*number);
  }
  return qxArray::numbers(numbers);
}

struct Int32Class final : factory::HobjFactoryClassInfo {
  Int32Class() : HobjFactoryClassInfo(kInt32) {}

  void defineMembers(HCSClass& hostClass, const HCSClient*) override {
    hostClass.addMethod(factory::impl::MethodImpl::overMemberFunction(
        kInt32, {}, {.outputType = kInt32, .inputTypes = {std::string(kAnyType)}}, toInt32s));
  }
  // No native object stands behind an "int32", so there is nothing to release either.
  void* allocateInstance() const override { return nullptr; }
  void releaseInstance(void*) const noexcept override {}
  bool isHandleClass() const override { return false; }
};

struct BuiltinPackage final : HCSPackageInfo {
  const char* getName() const override { return ""; }
  void initializePackage(HCSPackage* package) override {
    package->addClass(std::make_unique<Int32Class>());
  }
};

}  // namespace

std::unique_ptr<HCSPackageInfo> makeBuiltinPackage() { return std::make_unique<BuiltinPackage>(); }

}  // namespace hobj
