/*
 * Forwards the calls on a model handle to its counted implementation, and supplies scopes that
 * alter the model's state and put it back. Freezer and ResolutionGuard enter through the checked
 * arrow, so an empty handle raises there and their destructors can rely on get().
 */
#include "kd/zero/Model.h"

#include "kd/zero/ModelImpl.h"

namespace kd::zero {

Model Model::create() { return Impl::create(); }

void Model::addRef() const noexcept {
  if (m_impl) m_impl->addRef();
}

void Model::removeRef() const noexcept {
  if (m_impl) m_impl->removeRef();
}

Model::Impl* Model::operator->() const {
  if (!m_impl) reportException(kd0::messages::InvalidValue());
  return m_impl;
}

Transaction Model::beginTransaction() const { return (*this)->beginTransaction(); }

ModelElement Model::findElement(const Uuid& uuid) const { return (*this)->findElement(uuid); }

Model::Freezer::Freezer(Model model) : m_model(std::move(model)) { m_model->journal().lock(); }

Model::Freezer::~Freezer() { m_model.get()->journal().unlock(); }

Model::Thawer Model::Freezer::thaw() { return Thawer(*this); }

Model::Thawer::Thawer(Freezer& freezer) noexcept : m_freezer(freezer) {
  // With two nested thawers the count goes 0, 1, 2, 1, 0: the journal is unlocked at the first
  // step and locked at the last.
  if (m_freezer.m_thaws++ == 0) m_freezer.m_model.get()->journal().unlock();
}

Model::Thawer::~Thawer() {
  if (--m_freezer.m_thaws == 0) m_freezer.m_model.get()->journal().lock();
}

Model::ResolutionGuard::ResolutionGuard(Model model) : m_model(std::move(model)) {
  ++m_model->m_resolutionCounter;
}

Model::ResolutionGuard::~ResolutionGuard() { --m_model.get()->m_resolutionCounter; }

}  // namespace kd::zero
