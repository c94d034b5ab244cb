# Flags every target of the course is built with; included before any target is defined.

# The version the programs report (--version, the help window) is the project's.
add_compile_definitions(SERVO_COURSE_VERSION="${PROJECT_VERSION}")

# Hardened like Debian's own packages (dpkg-buildflags with hardening=+all): position-independent
# executables, stack protector, full RELRO with immediate binding, fortified libc calls.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong -fstack-clash-protection)
add_link_options(LINKER:-z,relro LINKER:-z,now)
# _FORTIFY_SOURCE needs the optimizer and gets in AddressSanitizer's way.
if(NOT SERVO_SANITIZE)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>)
endif()
