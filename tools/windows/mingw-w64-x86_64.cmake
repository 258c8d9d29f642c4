# Cross-builds for 64-bit Windows with Debian's mingw-w64 (posix threads, for
# std::thread and std::mutex), inside the root tools/windows/in-root.sh makes.
# There the Windows Qt and MPFR lie under /opt/sorbel-windows, and the build
# tools Qt runs during a build (moc, uic, rcc) are the Debian root's own Qt of
# the same version, in /usr.
#
#   cmake -S /src/sorbel -B /out/build \
#     -DCMAKE_TOOLCHAIN_FILE=/src/sorbel/tools/windows/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw}-windres)

# Headers, libraries and CMake packages come from Windows trees only; programs
# run during the build from the host's.
set(SORBEL_WINDOWS_QT /opt/sorbel-windows/qt)
set(SORBEL_WINDOWS_MPFR /opt/sorbel-windows/mpfr)
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${mingw} ${SORBEL_WINDOWS_QT} ${SORBEL_WINDOWS_MPFR})
list(APPEND CMAKE_PREFIX_PATH ${SORBEL_WINDOWS_QT} ${SORBEL_WINDOWS_MPFR})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)

