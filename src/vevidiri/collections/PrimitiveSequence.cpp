// The sequences of the standard types are compiled once, here.
#include "vevidiri/collections/PrimitiveSequence.h"

namespace kd::zero {

// These match the `extern template` lines in the header. Such a line without its partner here can
// leave callers with unresolved symbols.
template class PrimitiveCollection<bool, std::vector<bool>>;
template class PrimitiveCollection<double, std::vector<double>>;
template class PrimitiveCollection<long, std::vector<long>>;
template class PrimitiveCollection<unsigned int, std::vector<unsigned int>>;
template class PrimitiveCollection<std::u16string, std::vector<std::u16string>>;

// Instantiating a class does not instantiate its base's members, hence the separate list above.
template class PrimitiveSequence<bool>;
template class PrimitiveSequence<double>;
template class PrimitiveSequence<long>;
template class PrimitiveSequence<unsigned int>;
template class PrimitiveSequence<std::u16string>;

}  // namespace kd::zero
