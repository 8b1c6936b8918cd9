// Where the install came from, as the store's install referrer says.
#pragma once

enum class eInstallRef { None = -1, GP = 0, AD = 1 };
