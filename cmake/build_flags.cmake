# Flags every target of the course is built with; included before any target is defined.

# The version the programs report, in a generated header: a target that shows it links servo_version.
configure_file(${CMAKE_CURRENT_LIST_DIR}/servo_version.h.in ${CMAKE_BINARY_DIR}/generated/servo_version.h @ONLY)
add_library(servo_version INTERFACE)
target_include_directories(servo_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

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
