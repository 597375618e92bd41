# Where the formulas are evaluated: on the x87 unit, the arithmetic the programs
# were made for, or in the software model of its extended format, which any
# CPU can run. Without an x87 unit (or with a long double of another width)
# only the model is possible.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384, "long double is the x87 extended format");
int main() {
  long double x = 1;
  asm("fsin" : "+t"(x));
  return x > 0 ? 0 : 1;
}]] SUNRISE_HAS_X87)

if(SUNRISE_HAS_X87)
  option(SUNRISE_PORTABLE_FLOAT "Evaluate the formulas in the software extended format, not on the x87 unit" OFF)
else()
  set(SUNRISE_PORTABLE_FLOAT ON CACHE BOOL "No x87 unit: the formulas use the software extended format" FORCE)
endif()
# Every unit sees the same choice: the arithmetic's header takes it from here.
target_compile_definitions(project_options INTERFACE SUNRISE_PORTABLE_FLOAT=$<BOOL:${SUNRISE_PORTABLE_FLOAT}>)
if(SUNRISE_PORTABLE_FLOAT)
  message(STATUS "Extended arithmetic: the software model")
else()
  message(STATUS "Extended arithmetic: the x87 unit")
endif()
