#pragma once

/// A character's buff container. The buffs themselves come with the buff runtime; until
/// then a container holds nothing.
class BuffRootContr {};
