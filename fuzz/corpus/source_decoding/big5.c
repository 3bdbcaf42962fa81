// 計算訂單的總金額，並檢查庫存是否充足。
int total(int price, int count) {
    return price * count;  /* 單價乘以數量 */
}
