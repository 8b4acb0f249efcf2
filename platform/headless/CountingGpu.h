#pragma once

#include <cstdint>
#include <memory>

#include "platform/Gpu.h"

namespace platform {

// Counts draws in place of rasterising them, so that a headless run is bound by the game's logic
// alone.
//
// Given a real GPU it keeps that one's textures and meshes up to date, and `SetRasterising(true)`
// then lets the draws through as well: switch it on for the frames that lead up to a screenshot.
// Without one, every pixel reads as 0.
class CountingGpu final : public Gpu {
 public:
  struct Counts {
    int64_t draws = 0;
    int64_t primitives = 0;  // triangles and lines
    int64_t clears = 0;
    int64_t textureWrites = 0;
    int64_t meshWrites = 0;
    int64_t presents = 0;
  };

  CountingGpu(int screenWidth, int screenHeight, std::unique_ptr<Gpu> real = nullptr);

  // The held draws are sent first, so that they count.
  const Counts& GetCounts() {
    FlushDraws();
    return counts_;
  }
  void ResetCounts() {
    FlushDraws();
    counts_ = {};
  }

  int MaxTextureSize() const override;
  std::shared_ptr<GpuTexture> CreateTexture(int width, int height) override;
  std::shared_ptr<GpuTexture> CreateTarget(int width, int height) override;
  void WriteTexture(GpuTexture& texture, PixelRect area, std::span<const Rgba> pixels) override;
  std::shared_ptr<GpuMesh> CreateMesh() override;
  void WriteMesh(GpuMesh& mesh, std::span<const Vertex> vertices,
                 std::span<const uint32_t> indices) override;

  void BindTarget(std::shared_ptr<GpuTexture> target) override;
  const std::shared_ptr<GpuTexture>& BoundTarget() const override { return bound_; }
  void ClearNow(const ClearRequest& what) override;
  void DrawNow(const DrawCall& call, Primitive primitive,
               std::span<const Vertex> vertices) override;
  void DrawIndexed(const DrawCall& call, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices) override;
  void DrawMesh(const DrawCall& call, GpuMesh& mesh) override;
  Bitmap ReadPixels(GpuTexture* target, PixelRect area) override;

  void ResizeScreen(int width, int height) override;
  int ScreenWidth() const override { return screenWidth_; }
  int ScreenHeight() const override { return screenHeight_; }
  void SetScreenBlocks(int side, int originX, int originY) override {
    FlushDraws();
    if (real_) real_->SetScreenBlocks(side, originX, originY);
  }
  void Present(int windowWidth, int windowHeight) override;
  void Finish() override;

  bool IsRasterising() const override { return rasterising_; }
  void SetRasterising(bool on) override {
    FlushDraws();
    // The real GPU missed the clears, as well as the draws, made while it was off.
    if (on && !rasterising_) ForgetClears();
    rasterising_ = on && real_;
  }
  bool TakeStale(GpuTexture& target) override;

 private:
  struct Texture;
  struct Mesh;

  std::shared_ptr<Texture> NewTexture(int width, int height) const;
  // Whether a draw or clear goes on to the real GPU. One that does not leaves the bound target
  // stale.
  bool LetThrough();
  bool CountDraw(const DrawCall& call, size_t primitives);
  DrawCall ForReal(DrawCall call) const;

  std::unique_ptr<Gpu> real_;
  bool rasterising_ = false;
  Counts counts_;
  int screenWidth_ = 1;
  int screenHeight_ = 1;
  std::shared_ptr<GpuTexture> bound_;
};

}  // namespace platform
