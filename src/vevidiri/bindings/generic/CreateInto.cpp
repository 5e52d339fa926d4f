/*
 * Makes an element from the host's inputs and puts it into a containment of an existing owner. The
 * owner is checked first, since it supplies the model; then the builder makes the element, the
 * host object is prepared, and the element is inserted last. Insertion adds to a many-valued
 * property and assigns to a single-valued one.
 */
#include "vevidiri/bindings/generic/CreateInto.h"

#include "kd/zero/ReferenceCollection.h"
#include "kd/zero/hb/Initializer.h"

namespace kd::zero::hb {

CreateInto::CreateInto(const ReflectedProperty& containment)
    : HobjMethod("createInto" + memberNameOf(containment.meta()), {},
                 {.outputType = containment.type()->getDottedName(),
                  .inputTypes = {std::string(containment.owningClass().text()), "any", "char"},
                  .optionalInputCount = 2}),
      m_containment(containment) {}

void CreateInto::invoke(const hobj::HCSClient*, int& outputCount, hobj::HCSValue* outputs,
                        int inputCount, const hobj::HCSValue* inputs) const {
  const ModelElement owner = hobj::factory::impl::validateSelfPointer(
      extractElement(inputs[0], m_containment.owningClass()));
  const ModelElement element = create(owner.getModel(), {inputs + 1, inputs + inputCount});
  // Made first, so that nothing can fail once the element is in its place.
  qxArray object = outputs ? announceElement(element, m_containment.type()) : qxArray();
  insert(owner, element);
  outputCount = 1;
  if (outputs) outputs[0] = std::move(object);
}

ModelElement CreateInto::create(const Model& model, hobj::factory::Inputs options) const {
  const bool initialized = !options.empty() && options[0].classID() == qxClassID::Structure;
  // Two options are accepted only with the structure first: a UUID followed by a structure is
  // refused here, while Construct takes either order.
  if (!initialized && options.size() > 1) reportException(kd0::messages::InvalidValue());

  const auto type = m_containment.type().as<meta::Class>();
  const auto builder = initialized
                           ? detail::createBuilderFromStructFirst(options[0], 0, model, type)
                           : type->instantiateBuilder(model);
  // A structure and a UUID leave the UUID, and a lone UUID leaves itself; a lone structure leaves
  // nothing, so a default Uuid goes to the builder.
  const hobj::factory::Inputs rest = options.subspan(initialized ? 1 : 0);
  const std::optional<Uuid> uuid = rest.empty() ? Uuid{} : detail::extractUuid(rest[0]);
  if (!builder || !uuid) reportException(kd0::messages::InvalidValue());
  return builder->create(*uuid);
}

void CreateInto::insert(const ModelElement& owner, const ModelElement& element) const {
  if (m_containment.meta()->isMany()) {
    m_containment.elementsOf(owner).genericAdd(element);
  } else {
    m_containment.write(owner, Value::withElement(m_containment.type(), element));
  }
}

}  // namespace kd::zero::hb
