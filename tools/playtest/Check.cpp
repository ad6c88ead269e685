namespace Orvane::Playtest {}
