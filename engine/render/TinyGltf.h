// tinygltf as the engine builds it: images are not decoded and never read from outside the
// file. Every user includes this header, so the declarations match the one implementation
// (TinyGltf.cpp, a translation unit of its own because it is slow to compile).
#pragma once

#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#define TINYGLTF_USE_CPP14
#include <tiny_gltf.h>
