// Symbols are hidden unless they carry this mark.
#pragma once

#define FUNDIX_EXPORT __attribute__((visibility("default")))
