// Content types of the plantation, rubber transport and order vehicles.
#pragma once

// Safe to call more than once.
void RegisterChainActorTypes();
