// The library's out-of-memory error, which is also a `std::bad_alloc`.
#pragma once

#include <new>

#include <boost/exception/exception.hpp>

#include "fundix/Boost.h"
#include "fundix/Export.h"

namespace fundix::core::except {
namespace detail {

struct FUNDIX_EXPORT bad_alloc_impl : std::bad_alloc, zqboost::exception {};

}  // namespace detail

/// The value to throw. Making it allocates nothing.
inline zqboost::exception_detail::clone_impl<detail::bad_alloc_impl> bad_alloc() {
  return zqboost::exception_detail::clone_impl<detail::bad_alloc_impl>({});
}

}  // namespace fundix::core::except
