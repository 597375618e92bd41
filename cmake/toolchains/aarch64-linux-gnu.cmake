# Cross build for arm64 with Debian's cross compiler (g++-aarch64-linux-gnu),
# which links against the target's C library under /usr/aarch64-linux-gnu;
# the other libraries come from Debian's arm64 packages (multiarch, under
# /usr/lib/aarch64-linux-gnu). Tests run under qemu-user with the arm64 C
# library of those packages: the cross one (2.36-8cross1) hangs in the child
# of every fork under qemu 7.2.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# pkg-config (behind several find modules) reads the arm64 packages' files only.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)

set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64)
