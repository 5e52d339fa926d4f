/*
 * Turns a host call into a call of a stored function. The two factories settle the attribute word
 * before the `MethodImpl` is built, because `HobjMethod` answers from that word and has no way to
 * change it later. `invoke` then passes the inputs on as one span and hands back at most one
 * output.
 */
#include "hobj/factory/Method.h"

#include <algorithm>
#include <utility>

#include "hobj/Class.h"

namespace hobj::factory {

HobjMethod::HobjMethod(std::string name, MethodAttributes attributes, HCSMethodSignature signature)
    : m_name(std::move(name)), m_signature(std::move(signature)), m_attributes(attributes) {}

namespace impl {

std::unique_ptr<MethodImpl> MethodImpl::overFunction(std::string name, MethodAttributes attributes,
                                                     HCSMethodSignature signature, Target target) {
  // A plain word of 0 becomes 8, static; one with 4096 set stays as it is, because its first input
  // is the object.
  if (!attributes.has(MethodAttributes::kTakesObject)) attributes.word |= MethodAttributes::kStatic;
  return std::make_unique<MethodImpl>(std::move(name), attributes, std::move(signature),
                                      std::move(target));
}

std::unique_ptr<MethodImpl> MethodImpl::overMemberFunction(std::string name,
                                                           MethodAttributes attributes,
                                                           HCSMethodSignature signature,
                                                           Target target) {
  // Only this bit is cleared: 4097 becomes 1, and a static bit from the caller stays.
  attributes.word &= ~MethodAttributes::kTakesObject;
  return std::make_unique<MethodImpl>(std::move(name), attributes, std::move(signature),
                                      std::move(target));
}

MethodImpl::MethodImpl(std::string name, MethodAttributes attributes, HCSMethodSignature signature,
                       Target target)
    : HobjMethod(std::move(name), attributes, std::move(signature)), m_target(std::move(target)) {}

void MethodImpl::invoke(const HCSClient*, int& outputCount, HCSValue* outputs, int inputCount,
                        const HCSValue* inputs) const {
  HCSValue result = m_target({inputs, static_cast<std::size_t>(inputCount)});
  // Leaves `outputCount` as the host set it, since there is no output to report.
  if (getMethodSignature().outputType.empty()) return;
  if (outputs) outputs[0] = std::move(result);
  // Raises 0 to 1 but never lowers a larger count, even when `outputs` is null.
  outputCount = std::max(outputCount, 1);
}

HobjConstructor::HobjConstructor(const HCSClass& hostClass)
    : HobjMethod(std::string(hostClass.getClassName()), {},
                 {.outputType = std::string(hostClass.getInternedName().text())}) {}

void HobjConstructor::invoke(const HCSClient*, int& outputCount, HCSValue*, int,
                             const HCSValue*) const {
  // Reports one output without writing to the output array.
  outputCount = std::max(outputCount, 1);
}

}  // namespace impl
}  // namespace hobj::factory
