# Builds for 64-bit Arm Linux on another machine, against Debian's arm64 packages (dpkg --add-architecture arm64),
# and runs what it built under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(triple aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${triple}-gcc)
set(CMAKE_CXX_COMPILER ${triple}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${triple})

# The arm64 packages install beside this machine's own, in /usr/lib/aarch64-linux-gnu, where the compiler and CMake
# look. pkg-config must look there alone.
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${triple}/pkgconfig:/usr/share/pkgconfig)

# What is built runs on the arm64 C library that those packages bring, in /lib/aarch64-linux-gnu, the same as they were
# built against. The cross compiler's own copy in /usr/aarch64-linux-gnu is older, and under qemu it never returns
# from starting a thread.
find_program(QEMU qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${QEMU})
