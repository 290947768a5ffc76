// AudioRingBuffer: a fixed ring of stereo frames between one writer (the main
// thread, which mixes) and one reader (the sound device's callback thread).
// Lock-free: each side owns one index and publishes it with release order.
#pragma once
#include <atomic>
#include <cstddef>
#include <vector>

namespace engine {

class AudioRingBuffer {
public:
    explicit AudioRingBuffer(std::size_t capacityFrames);

    std::size_t capacity() const { return capacity_; }
    // Frames ready for the reader (either side may ask).
    std::size_t Available() const;
    // Writer side: copies up to `frames` frames in; returns how many fitted.
    std::size_t Write(const float* stereo, std::size_t frames);
    // Reader side: copies up to `frames` frames out; returns how many there were.
    std::size_t Read(float* stereo, std::size_t frames);
    // Reader side: drops everything written so far.
    void Drain();

private:
    std::size_t capacity_;
    std::vector<float> data_;
    std::atomic<std::size_t> written_{0};  // frames ever written (writer owns)
    std::atomic<std::size_t> read_{0};     // frames ever read (reader owns)
};

}  // namespace engine
