# The installed libraries. Each pkg-config module becomes the target PkgConfig::<module>.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

foreach(module IN ITEMS sdl2 SDL2_ttf SDL2_image openal sndfile libcurl cpp-httplib sqlite3 libcrypto libsecret-1
                        pugixml libzip zlib re2 fmt spdlog x11)
    pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${module})
endforeach()
