// A dynamic library for the tests of RegisterRoutine: routines with every
// kind of argument and result a script can hand over.

#include <cstdint>
#include <cstring>
#include <string>

extern "C" {

int osmet_add(int a, int b) { return a + b; }

int osmet_minus_one() { return -1; }

// The value is read through a pointer: 2.5 with factor 3 gives 7.5.
double osmet_scale(const double* value, int factor) { return *value * factor; }

// A 64-bit integer passed by pointer; 21 gives 42.
std::int64_t osmet_double_wide(const std::int64_t* value) { return *value * 2; }

int osmet_length(const char* text) { return static_cast<int>(std::strlen(text)); }

const char* osmet_greet(const char* name) {
  // A static string keeps the returned pointer valid after return, until the next call overwrites
  // the greeting.
  static std::string greeting;
  greeting = std::string("hello, ") + name;
  return greeting.c_str();
}

// Returns a null string result.
const char* osmet_nothing() { return nullptr; }

void osmet_ignore(int) {}

// Takes 32 integer arguments and returns their sum, to exercise long argument lists.
int osmet_sum32(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9, int a10, int a11, int a12,
                int a13, int a14, int a15, int a16, int a17, int a18, int a19, int a20, int a21, int a22, int a23,
                int a24, int a25, int a26, int a27, int a28, int a29, int a30, int a31, int a32) {
  return a1 + a2 + a3 + a4 + a5 + a6 + a7 + a8 + a9 + a10 + a11 + a12 + a13 + a14 + a15 + a16 + a17 + a18 + a19 + a20 +
         a21 + a22 + a23 + a24 + a25 + a26 + a27 + a28 + a29 + a30 + a31 + a32;
}
}
