"""The coast as a panorama, in each weather, and other textures that shine by themselves."""
from dataclasses import dataclass

import numpy as np

from paint.textures import image, mix, noise, ramp, rgb

LOWEST, HIGHEST = -20, 50  # Degrees above the horizon that a panorama covers.
WIDTH, HEIGHT = 4096, 800


@dataclass(frozen=True)
class Weather:
    zenith: str
    middle: str
    horizon: str
    cloud: str
    cloud_shadow: str
    sea: str
    land: str
    glow: str
    sun_bearing: float = 30  # Counter-clockwise from north.
    sun_height: float = None  # None hides the disc.
    cover: float = 0.0  # From -1, clear, to 1, overcast.
    stars: bool = False


GOLDEN = Weather('#6f9cc4', '#cfd0c4', '#ffd8a0', '#ffe6c4', '#d8aca4', '#5588a0', '#6f7c94', '#ffc470', sun_height=10)
OVERCAST = Weather('#98a4b0', '#bcc4ca', '#d8dcdc', '#ccd2d6', '#9ca6b0', '#76888f', '#77838a', '#e4e4dc', cover=0.8)
STORM = Weather('#06141a', '#0e2c34', '#1f5058', '#1c464e', '#081a20', '#0a2228', '#06161a', '#2a6a6c', cover=0.7)
NIGHT = Weather('#0a1226', '#15264a', '#2c4670', '#2a4068', '#111c36', '#0e1a34', '#0a1224', '#3c5884', cover=0.6)
DUSK = Weather('#1c2650', '#5a4c84', '#f09a78', '#e8907c', '#5c4670', '#2c3a64', '#2c2c50', '#ffb070', 4, 1.8, -0.3,
               stars=True)


def panorama(weather):
    """Bearings run clockwise from south, so that north is in the middle."""
    shape = HEIGHT, WIDTH
    height = np.linspace(HIGHEST, LOWEST, HEIGHT)[:, None] + np.zeros(shape)
    from_sun = (np.linspace(0, 360, WIDTH) + weather.sun_bearing) % 360 - 180 + np.zeros(shape)
    sun_distance = np.hypot(from_sun, height - (weather.sun_height or 5))
    horizon, glow = rgb(weather.horizon), rgb(weather.glow)

    sky = mix(mix(horizon, rgb(weather.middle), ramp(height, -3, 15)), rgb(weather.zenith), ramp(height, 7, 38))
    sky = mix(sky, glow, 0.85 * np.exp(-np.hypot(from_sun / 34, (height - 4) / 11) ** 1.5))
    if weather.stars:
        sky += (ramp(noise(shape, 0.7, 0.7, 5), 3.5, 4.8) * ramp(height, 12, 30))[..., None] * 0.7
    billows = noise(shape, 70, 9, 1) + 0.36 * noise(shape, 16, 4, 2) + 0.12 * noise(shape, 4, 2, 3)
    clouds = mix(rgb(weather.cloud_shadow), rgb(weather.cloud), ramp(billows - np.roll(billows, -7, 0), -0.7, 0.5))
    sky = mix(sky, clouds, 0.85 * ramp(billows + weather.cover, 0.6, 1.3) * ramp(height, 2, 9) * ramp(height, 48, 30))
    if weather.sun_height:
        sky = mix(sky, rgb('#fff8dc'), np.maximum(ramp(sun_distance, 1.9, 1.6), 0.8 * np.exp(-sun_distance / 4.5)))

    waves = noise(shape, 7, 0.6, 4)
    sea = mix(mix(horizon, rgb(weather.sea), 0.6), rgb(weather.sea), ramp(height, 0, -5))
    sea *= (1 + 0.03 * waves)[..., None]
    sea = mix(sea, glow, np.exp(-(from_sun / (3 - height * 0.7).clip(1)) ** 2) * (0.45 + 0.55 * ramp(waves, -0.3, 0.9)))
    view = mix(sea, sky, ramp(height, -0.06, 0.06))
    for seed, haze, peak, shore in ((6, 0.5, 2.6, -0.1), (9, 0.15, 2.0, -0.8)):
        line = (1, WIDTH)
        ridge = (noise(line, 70, 1, seed) + 0.2 * noise(line, 12, 1, seed + 1) + 0.04 * noise(line, 2, 1, seed)) * peak
        ridge = (ridge + 0.6) * ramp(abs(from_sun), 5, 22) + shore - 0.2
        land = mix(rgb(weather.land), horizon, haze + 0.12 * ramp(height, 3, -1))
        view = mix(view, land, ramp(ridge - height, -0.07, 0.07) * ramp(height, shore - 0.07, shore + 0.07))
    return image(view)


def shimmer():
    rays = ramp(noise(256, 1.6, 26, 1), 0.0, 2.6) * 0.35 + ramp(noise(256, 16, 30, 2), -2, 2) * 0.25 + 0.3
    sparks = ramp(noise(256, 1.1, 1.2, 3), 2.7, 3.4)
    return image((rays + sparks)[..., None] ** [2.0, 0.8, 0.65])


def rain():
    return image((ramp(noise(512, 0.55, 14, 1), 1.5, 3.4) * 0.55)[..., None] * rgb('#a8c0e8'))


def grass():
    return image(0.86 + 0.035 * noise(512, 22, 22, 1) + 0.025 * noise(512, 1.2, 1.2, 2))


def sunbeam():
    y, x = np.mgrid[1:0:128j, 0:1:128j]
    streaks = 0.75 + 0.16 * noise((1, 128), 4, 1, 1)
    return image(streaks * ramp(x, 0, 0.25) * ramp(x, 1, 0.75) * ramp(y, 0, 0.12) * ramp(y, 1.0, 0.15))
