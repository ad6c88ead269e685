# Spreads a voice's pitch away from its median by a power, so that a rise of a semitone becomes `Factor` semitones.
# The duration and the formants stay as they are.
form Widen the tune
    sentence Source
    sentence Target
    positive Factor 1.5
    positive Lowest_pitch 100
    positive Highest_pitch 400
endform

Read from file: source$
# Leaves room for the peaks of the resynthesis.
Scale peak: 0.5
sound = selected("Sound")
To Pitch: 0, lowest_pitch, highest_pitch
median = Get quantile: 0, 0, 0.5, "Hertz"
selectObject: sound
manipulation = To Manipulation: 0.01, lowest_pitch, highest_pitch
tier = Extract pitch tier
Formula: "median * (self / median) ^ factor"
plusObject: manipulation
Replace pitch tier
selectObject: manipulation
Get resynthesis (overlap-add)
Save as WAV file: target$
