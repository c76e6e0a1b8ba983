find_package(PkgConfig REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# What only engine/ and services/ may use.
pkg_check_modules(HostLibraries REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 egl bullet freetype2 fontconfig sqlite3)

# The game's axes are x right, y up, z away from the camera. Vectors start at zero.
add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
