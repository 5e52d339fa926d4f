/*
 * Builds, joins and constructs arrays of host objects. Construction wraps a fresh HCSInterface in
 * a scalar array and passes that to omInvokeMethod as the initial output, so constructors and
 * ordinary methods share one call path and one check of the inputs.
 */
#include "hobj/Objects.h"

#include <atomic>

#include "hobj/Errors.h"

using namespace component_KORVA::catalog_class;
using namespace hobj;

namespace {

constexpr std::string_view kMixedArray = "korva.MixedArray";

std::atomic<bool> inStorageMode = false;

}  // namespace

bool omGetHobjUsingUSM() noexcept { return inStorageMode; }
void omSetHobjUsingUSM(bool storageMode) noexcept { inStorageMode = storageMode; }

qxArray omCreateHOBJScalar(std::shared_ptr<HCSInterface> object) {
  // Views the interned text and not the object, so it survives the move below.
  const std::string_view className = object->getClass().getInternedName().text();
  std::vector<qx::ObjectRef> objects;
  objects.emplace_back(std::move(object));
  return qxArray::objects(className, std::move(objects));
}

qxArray omCreateHOBJEmpty(HCSInternedBase className) {
  const HCSClass* known = HCSClass::getClass(className);
  if (known && known->getInfo()->isEnumeration()) {
    return qxArray::enumeration(className.text(), qxArray::numbers<std::int32_t>({}));
  }
  return qxArray::objects(className.text(), {});
}

qxArray omConcatenateObjects(std::span<const qxArray> arrays) {
  std::vector<qx::ObjectRef> objects;
  objects.reserve(arrays.size());
  HCSClass* common = nullptr;
  for (const qxArray& array : arrays) {
    for (std::size_t i = 0; i < array.size(); ++i) {
      HCSClass& own = omGetArrayElement(array, i).getClass();
      // An empty list marks the first element. Later a null common means that no ancestor is
      // shared, and it must stay null. With B and C both derived directly from A, common starts as
      // B and climbs to A when C arrives.
      if (objects.empty()) common = &own;
      while (common && !own.isA(common->getInternedName())) common = common->getSuperclass();
      objects.push_back(array.object(i));
    }
  }
  return qxArray::objects(common ? common->getInternedName().text() : kMixedArray,
                          std::move(objects));
}

qxArray omConstructObjectWithClient(const HCSClient* client, HCSInternedBase className,
                                    std::span<const qxArray> inputs) {
  HCSClass& hostClass = HCSClass::requireClass(className);
  if (hostClass.getInfo()->isAbstract()) qxErrMsgId(key_AbstractClass(className.text()));
  const HCSClass::Method constructor = hostClass.getConstructor();
  // The constructor fills this object in place, and the same array comes back as the result.
  return omInvokeMethod(client, *constructor, inputs,
                        omCreateHOBJScalar(std::make_shared<HCSInterface>(hostClass)));
}

qxArray omInvokeMethod(const HCSClient* client, const HCSMethodInfo& method,
                       std::span<const qxArray> inputs, qxArray output) {
  const HCSMethodSignature& signature = method.getMethodSignature();
  // Adding on the left avoids an unsigned subtraction that could wrap. With three input types, one
  // of them optional, two inputs pass (2 + 1 = 3) and one raises (1 + 1 < 3).
  if (inputs.size() + signature.optionalInputCount < signature.inputTypes.size()) {
    qxErrMsgId(key_TooFewInputs(method.getName()));
  }
  int outputCount = 0;
  method.invoke(client, outputCount, &output, static_cast<int>(inputs.size()), inputs.data());
  return output;
}
