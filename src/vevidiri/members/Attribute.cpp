/*
 * Emits the code for the five types that the header declares `extern template`.
 */
#include "vevidiri/members/Attribute.h"

namespace vevidiri::members {

template class Attribute<bool>;
template class Attribute<double>;
template class Attribute<std::int64_t>;
template class Attribute<std::uint32_t>;
template class Attribute<std::u16string>;

}  // namespace vevidiri::members
