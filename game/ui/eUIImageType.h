// What a localised widget sets: a text, or an image's sprite named by the text.
#pragma once

enum class eUIImageType { Text = 0, Image = 1 };
