// The implementation of tinygltf, compiled once.
#define TINYGLTF_IMPLEMENTATION
#include "engine/render/TinyGltf.h"
