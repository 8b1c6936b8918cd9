// The scene generator's modules, one per group of actors. Each adds its actors to the builder;
// main runs them in order.
#pragma once

#include "tools/scenegen/SceneBuilder.h"

namespace scenegen {

// Scene root, navigation floor, goods and effect pools, the world root's groups and paths.
void AddFloorShell(SceneBuilder& scene);
// Machine areas (sole productions, print areas, dyeing machines) and their shelves.
void AddMachineLines(SceneBuilder& scene);
// The three warehouses and their delivery paths.
void AddWarehouses(SceneBuilder& scene);
// The carry workers of both lines and their boxing lines.
void AddCarryWorkers(SceneBuilder& scene);
// The plantation plots, their tree workers' slots and the rubber store, on ground of their own.
void AddPlantation(SceneBuilder& scene);
// The truck with its loop and stops, and the rotary belt past the sole machines.
void AddTransport(SceneBuilder& scene);
// The order car's road and paths and the forklift, on the loading yard.
void AddOrderVehicles(SceneBuilder& scene);
// The camera rig, the sun and the floor's look.
void AddLook(SceneBuilder& scene);

}  // namespace scenegen
