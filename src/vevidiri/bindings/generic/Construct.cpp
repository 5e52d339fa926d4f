/*
 * Sorts the host's optional inputs into a builder and a UUID, then lets the builder make the
 * element and hands the host an object for it. The inputs are checked before the transaction
 * opens, and the commit comes last, so an exception while the host object is made leaves the
 * transaction uncommitted.
 */
#include "vevidiri/bindings/generic/Construct.h"

#include <algorithm>

#include "kd/zero/hb/HostObjects.h"
#include "kd/zero/hb/Initializer.h"

namespace kd::zero::hb {

Construct::Construct(const meta::Class& type)
    : HobjMethod(memberNameOf(type), {},
                 {.argumentNames = "model opt_init opt_uuid",
                  .outputType = type->getDottedName(),
                  .inputTypes = {std::string(kModelClass), "any", "any"},
                  .optionalInputCount = 2}),
      m_type(type) {}

void Construct::invoke(const hobj::HCSClient*, int&, hobj::HCSValue* outputs, int inputCount,
                       const hobj::HCSValue* inputs) const {
  const Model model = extractModel(inputs[0]);
  if (!model) reportException(kd0::messages::CannotCreateWithoutModel());

  std::unique_ptr<ModelElement::Builder> builder;
  std::optional<Uuid> uuid;
  // At most inputs 1 and 2 are looked at: an inputCount of 1 gives an empty span, and an
  // inputCount of 4 still ends before index 3.
  for (const qxArray& input : std::span(inputs + 1, inputs + std::min(inputCount, 3))) {
    // Once there is a builder, a second structure is tried as a UUID instead; so is a structure
    // array with 2 elements.
    if (!builder && input.classID() == qxClassID::Structure && hostArrayNumel(input) == 1) {
      builder = detail::createBuilderFromStruct(input, 0, model, m_type);
      continue;
    }
    if (uuid) reportException(kd0::messages::InvalidValue());
    uuid = detail::extractUuid(input);
    if (!uuid) reportException(kd0::messages::InvalidValue());
  }
  if (!builder) builder = m_type->instantiateBuilder(model);

  // The element stays only if the host gets an object for it.
  Transaction transaction(*model.get(), Transaction::Scope::Step);
  const ModelElement element = builder->create(uuid.value_or(Uuid{}));
  if (outputs) outputs[0] = announceElement(element, m_type);
  transaction.commit();
}

}  // namespace kd::zero::hb
